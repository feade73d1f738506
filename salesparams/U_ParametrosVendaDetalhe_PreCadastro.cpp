// "Integração", sub-page "Integração Pré Cadastro Cliente": the values a customer pre-registration
// arriving from an integration receives (agent, region, registration type) and its commercial
// profile (customer type, size, service type with the classes it implies, tray use, sales public),
// from which the sales channel is derived.

#include "platform/data/dataerror.h"
#include "platform/ui/messages.h"
#include "salesparams/C_PesquisaGlobalXE.h"
#include "salesparams/U_Global_Library.h"
#include "salesparams/U_ParametrosVenda.h"
#include "salesparams/U_ParametrosVendaDetalhe.h"
#include "salesparams/U_ZORDA7.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::salesparams {

using zorda::data::DataSource;
using zorda::data::Field;

namespace {
constexpr int kContendo = 3;

// Null, invalid and empty-string results all count as no value, but a text of blanks or "0" does
// not. It judges lookup results, while vazioOuZero judges what the row holds.
bool semValor(const QVariant& v) { return v.isNull() || !v.isValid() || v.toString().isEmpty(); }
// A zero code means "not filled in" throughout this page. The test is on the trimmed text, so " 0
// " counts as empty while "00" counts as a code.
bool vazioOuZero(const Field& f) { return f.isNull() || f.asString().trimmed().isEmpty() || f.asString().trimmed() == QLatin1String("0"); }

// A null, disabled or hidden widget is skipped quietly, so callers can pass any edit without
// testing its state first.
void foca(QWidget* w) {
  if (w && w->isEnabled() && w->isVisible())
    w->setFocus();
}

// Ends the current handler: the message, then the focus, then the abort. Callers have no return
// after it and rely on nothing below the call running. abortSilently must therefore never come
// back, because returning from a [[noreturn]] function is undefined behaviour.
[[noreturn]] void recusa(const QString& texto, QWidget* foco) {
  MessageDlg(texto, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
  foca(foco);
  zorda::data::abortSilently();
}

// The channel of a customer type for a service type: its link for that service type, or the type's
// own when it has no link at all.
const char* const kBuscaCanalVendas =
    "SELECT NVL(TCC.ID_CANAL_VENDAS, TC.ID_CANAL_VENDAS) ID_CANAL_VENDAS, CV.DESCRICAO DESCRICAO_CANAL_VENDAS "
    "FROM ZORDA_FIN.TIPO_CLIENTE TC "
    "LEFT JOIN ZORDA_FIN.TIPO_CLIENTE_CANAL TCC ON TCC.SEQUENCIAL_TIPO_CLIENTE = TC.SEQUENCIAL_TIPO_CLIENTE "
    "JOIN ZORDA_VEN.CANAL_VENDAS CV ON CV.ID_CANAL_VENDAS = NVL(TCC.ID_CANAL_VENDAS, TC.ID_CANAL_VENDAS) "
    "WHERE TC.CODIGO_TIPO_CLIENTE = :CODIGO_TIPO_CLIENTE "
    "AND (TCC.ID_TIPO_ATENDIMENTO = :ID_TIPO_ATENDIMENTO OR TCC.ID_TIPO_CLIENTE_CANAL IS NULL) "
    "ORDER BY 1";
}  // namespace

// Creates the controls first and wires the handlers afterwards, because the button table and the
// exit handlers use the control pointers. pgIntegracao must already exist, as it is the parent of
// the new sheet.
void TF_ParametrosVendaDetalhe::montaPreCadastro(DataSource* ds) {
  // Without Global_Library both queries get a null connection, and the page is still built.
  zorda::data::Connection* conexao = Global_Library ? &Global_Library->DBXConnection : nullptr;
  Q_PermissaoUsuario.name = QStringLiteral("Q_PermissaoUsuario");
  Q_PermissaoUsuario.setConnection(conexao);
  // Only the text is set here. While the query is not open, regioesPermitidas treats the user as
  // one who may not see every region.
  Q_PermissaoUsuario.sql().setText(QStringLiteral("SELECT * FROM ZORDA_RH.FUNCIONARIO WHERE USERNAME = USER"));
  Q_BuscaCanalVendas.name = QStringLiteral("Q_BuscaCanalVendas");
  Q_BuscaCanalVendas.setConnection(conexao);
  Q_BuscaCanalVendas.sql().setText(QLatin1String(kBuscaCanalVendas));

  TabSheetIntegracaoPreCadastro =
      new TTabSheet(this, pgIntegracao, QStringLiteral("TabSheetIntegracaoPreCadastro"), QString::fromUtf8("Integração Pré Cadastro Cliente"));
  // The constructor installs the layout on the sheet. It has to come before the first call to
  // quadro, which uses the sheet's layout() without testing it.
  new QVBoxLayout(TabSheetIntegracaoPreCadastro);
  auto quadro = [&](const char* nome, const char* titulo) {
    auto* g = new TGroupBox(this, TabSheetIntegracaoPreCadastro, QLatin1String(nome), QString::fromUtf8(titulo));
    new QVBoxLayout(g);
    TabSheetIntegracaoPreCadastro->layout()->addWidget(g);
    return g;
  };
  TGroupBox* dados = quadro("GroupBoxPreCadastro", "Valores Padrão para os dados Pré-Cadastro");
  codigoComNome(dados, "Agente", "DBEditagente", "CODIGO_REPRESENTANTE", "btnagente", "NOME_FANTASIA_AGENTE", ds, DBEditagente, btnagente);
  codigoComNome(dados, "Região de Venda", "dbregiaovendaprecad", "SEQUENCIAL_REGIAO_VENDA", "btnregiaovenda", "DESCRICAO_REGIAO_VENDA", ds,
                dbregiaovendaprecad, btnregiaovenda);
  codigoComNome(dados, "Tipo Cadastro", "DBEdittipocadastro", "CODIGO_TIPO_CADASTRO", "btntipocadstro", "DESCRICAO_TIPO_CADASTRO", ds,
                DBEdittipocadastro, btntipocadstro);
  fecha(dados);
  TGroupBox* comercial = quadro("GroupBoxInformacoesComerciais", "Valores Padrão para Informações Comerciais");
  codigoComNome(comercial, "Tipo Cliente", "edtTipoCliente", "CODIGO_TIPO_CLIENTE", "btnTipoCliente", "DESCRICAO_TIPO_CLIENTE", ds, edtTipoCliente,
                btnTipoCliente);
  {
    QHBoxLayout* l = fila(comercial);
    l->addWidget(new TLabel(this, l->parentWidget(), QString(), QStringLiteral("Detalhe")));
    nome(l->parentWidget(), QStringLiteral("DETALHE_TIPO_CLIENTE"), ds);
    l->addStretch(1);
  }
  codigoComNome(comercial, "Tamanho", "edtTamanho", "ID_CLIENTE_TAMANHO", "btnTamanho", "DESCRICAO_CLIENTE_TAMANHO", ds, edtTamanho, btnTamanho);
  codigoComNome(comercial, "Tipo Atendimento", "edtTipoAtendimento", "ID_TIPO_ATENDIMENTO", "btnTipoAtendimento", "DESCRICAO_TIPO_ATENDIMENTO", ds,
                edtTipoAtendimento, btnTipoAtendimento);
  codigoComNome(comercial, "Metragem", "edtMetragem", "ID_CLIENTE_METRAGEM", "btnMetragem", "DESCRICAO_CLIENTE_METRAGEM", ds, edtMetragem,
                btnMetragem);
  codigoComNome(comercial, "Funcionários", "edtFuncionarios", "ID_CLIENTE_FUNCIONARIOS", "btnFuncionarios", "DESCRICAO_CLIENTE_FUNCIONARIO", ds,
                edtFuncionarios, btnFuncionarios);
  codigoComNome(comercial, "Nível", "edtNivel", "ID_CLIENTE_NIVEIS", "btnNivel", "DESCRICAO_NIVEIS", ds, edtNivel, btnNivel);
  // Captions and stored values are listed in the same order: Não is 0, Sim is 1 and N/A is 2.
  // edtTipoAtendimentoExit overwrites this column with the value of the service type's first item.
  rdgBandejados = grupo(comercial, QStringLiteral("rdgBandejados"), QStringLiteral("BANDEJADO"), QStringLiteral("Bandejado"),
                        {QString::fromUtf8("Não"), QStringLiteral("Sim"), QStringLiteral("N/A")},
                        {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")}, ds);
  codigoComNome(comercial, "Publico Vendas", "edtPublico", "ID_PUBLICO_VENDAS", "btnPublico", "DESCRICAO_PUBLICO_VENDAS", ds, edtPublico,
                btnPublico);
  {
    QHBoxLayout* l = fila(comercial);
    l->addWidget(new TLabel(this, l->parentWidget(), QString(), QStringLiteral("Canal Vendas")));
    nome(l->parentWidget(), QStringLiteral("DESCRICAO_CANAL_VENDAS"), ds);
    l->addStretch(1);
  }
  fecha(comercial);
  fecha(TabSheetIntegracaoPreCadastro);

  // coluna and escreve look up the row through linha() on each call and capture nothing but this.
  // The exit handlers hold copies of them, so they keep working after this method has returned.
  auto coluna = [this](const char* c) -> Field& { return linha().fieldByName(QLatin1String(c)); };
  auto escreve = [this](const char* c, const QVariant& v) {
    // An empty string is stored as null, so a description column ends up either with text or null.
    TCampoCodigoXE::Escreve(linha(), QLatin1String(c), semValor(v) ? QVariant() : v);
  };

  // The lookup buttons: the choice in the code column, then the edit's exit.
  struct Botao {
    TSpeedButton* botao;
    TDBEdit* edit;
    // When set, the click handler itself ignores a disabled button, whichever way the click was
    // raised.
    bool soHabilitado;
    // Chooses how the picked code goes into the field: as a number, or as text for the
    // registration type and customer type codes.
    bool comoNumero;
    // When set, the search is refused until the row has a service type.
    bool exigeAtendimento;
    // Builds the SQL at click time, so a list that depends on the agent or the service type sees
    // the row's current values.
    std::function<QString()> lista;
  };
  // The order matters: comercialF3SoHabilitado is matched to these entries by position, so an
  // entry added, removed or moved here needs the same change there. The control pointers are
  // copied at this point, which is why the controls are created above.
  const std::vector<Botao> botoes = {
      {btnagente, DBEditagente, true, true, false,
       [] {
         return QStringLiteral("SELECT R.CODIGO_REPRESENTANTE \"Código\", R.NOME_FANTASIA \"Fantasia\", R.CGC_CPF \"CPF/CNPJ\" "
                               "FROM ZORDA_FIN.REPRESENTANTE R ORDER BY R.CODIGO_REPRESENTANTE");
       }},
      {btnregiaovenda, dbregiaovendaprecad, true, true, false,
       [this] {
         // Uses the same condition as the region's exit, so a region offered here is also accepted
         // there while the agent stays the same.
         return QStringLiteral("SELECT RV.SEQUENCIAL_REGIAO_VENDA \"Região\", RV.NOME \"Nome\" FROM ZORDA_FIN.REGIAO_VENDA RV WHERE ") +
                regioesPermitidas() + QStringLiteral(" ORDER BY RV.NOME");
       }},
      {btntipocadstro, DBEdittipocadastro, false, false, false,
       [] {
         return QStringLiteral("SELECT DISTINCT T.Codigo \"Código\", T.Descricao \"Descrição\" FROM ZORDA_FIN.TIPO_CADASTRO T, "
                               "ZORDA_FIN.TIPO_CADASTRO_USUARIO U WHERE U.ID_TIPO_CADASTRO = T.ID_TIPO_CADASTRO AND U.USUARIO = USER "
                               "ORDER BY T.Codigo");
       }},
      {btnTipoCliente, edtTipoCliente, false, false, false,
       [] {
         return QStringLiteral("SELECT T.CODIGO_TIPO_CLIENTE \"Código\", T.DESCRICAO \"Descrição\" FROM ZORDA_FIN.TIPO_CLIENTE T "
                               "ORDER BY T.CODIGO_TIPO_CLIENTE");
       }},
      {btnTamanho, edtTamanho, false, true, false,
       [] {
         return QStringLiteral("SELECT T.ID_CLIENTE_TAMANHO \"Código\", T.DESCRICAO \"Descrição\" FROM ZORDA_FIN.CLIENTE_TAMANHO T "
                               "ORDER BY T.ID_CLIENTE_TAMANHO");
       }},
      {btnTipoAtendimento, edtTipoAtendimento, false, true, false,
       [] {
         return QStringLiteral("SELECT T.ID_TIPO_ATENDIMENTO \"Código\", T.DESCRICAO \"Descrição\" FROM ZORDA_VEN.TIPO_ATENDIMENTO T "
                               "ORDER BY T.ID_TIPO_ATENDIMENTO");
       }},
      {btnMetragem, edtMetragem, false, true, true,
       [this] {
         // Offers only the classes found among the items of the current service type. The id is
         // formatted with 'f' and no decimals because it goes into the SQL text: 1234567 stays
         // "1234567", where the default format would give "1.23457e+06".
         return QStringLiteral("SELECT M.ID_CLIENTE_METRAGEM \"Código\", M.DESCRICAO \"Descrição\" FROM ZORDA_FIN.CLIENTE_METRAGEM M "
                               "WHERE M.ID_CLIENTE_METRAGEM IN (SELECT I.ID_CLIENTE_METRAGEM FROM ZORDA_VEN.TIPO_ATENDIMENTO_ITEM I "
                               "WHERE I.ID_TIPO_ATENDIMENTO = ") +
                QString::number(linha().fieldByName(QStringLiteral("ID_TIPO_ATENDIMENTO")).asFloat(), 'f', 0) +
                QStringLiteral(") ORDER BY M.ID_CLIENTE_METRAGEM");
       }},
      {btnFuncionarios, edtFuncionarios, false, true, true,
       [this] {
         return QStringLiteral("SELECT F.ID_CLIENTE_FUNCIONARIOS \"Código\", F.DESCRICAO \"Descrição\" FROM ZORDA_FIN.CLIENTE_FUNCIONARIOS F "
                               "WHERE F.ID_CLIENTE_FUNCIONARIOS IN (SELECT I.ID_CLIENTE_FUNCIONARIOS FROM ZORDA_VEN.TIPO_ATENDIMENTO_ITEM I "
                               "WHERE I.ID_TIPO_ATENDIMENTO = ") +
                QString::number(linha().fieldByName(QStringLiteral("ID_TIPO_ATENDIMENTO")).asFloat(), 'f', 0) +
                QStringLiteral(") ORDER BY F.ID_CLIENTE_FUNCIONARIOS");
       }},
      {btnNivel, edtNivel, false, true, true,
       [] {
         // The list is not narrowed by service type, yet the entry still demands one, in line with
         // the check for edtNivel in classeAtendimentoExit.
         return QStringLiteral("SELECT N.ID_CLIENTE_NIVEIS \"Código\", N.DESCRICAO \"Descrição\" FROM ZORDA_FIN.CLIENTE_NIVEIS N "
                               "ORDER BY N.ID_CLIENTE_NIVEIS");
       }},
      {btnPublico, edtPublico, false, true, false,
       [] {
         return QStringLiteral("SELECT P.ID_PUBLICO_VENDAS \"Código\", P.DESCRICAO \"Descrição\" FROM ZORDA_VEN.PUBLICO_VENDAS P "
                               "ORDER BY P.ID_PUBLICO_VENDAS");
       }},
  };
  // One flag per entry of botoes, in the same order. For the first three, F3 goes straight to
  // Click, although agent and region are still stopped by soHabilitado in the click handler. From
  // the customer type on, F3 tests the button's enabled state itself.
  const bool comercialF3SoHabilitado[] = {false, false, false, true, true, true, true, true, true, true};
  int i = 0;
  for (const Botao& b : botoes) {
    TSpeedButton* botao = b.botao;
    // b is captured by value: botoes is local to this method, so a reference to its entry would
    // dangle by the time the user clicks.
    b.botao->OnClick = [this, b](TComponent*) {
      if (b.soHabilitado && !b.botao->isEnabled())
        return;
      // A missing service type does not come back as false. exigeTipoAtendimento aborts the click,
      // so the search window never opens.
      if (b.exigeAtendimento && !exigeTipoAtendimento())
        return;
      foca(b.edit);
      const QVariant escolha = F_PesquisaGlobalXE->Open(b.lista(), 1, 2, kContendo, pgWordSearch);
      // No choice leaves the row as it was, without even switching it to edit mode.
      if (escolha.isNull() || !escolha.isValid())
        return;
      // The field is written directly, so the row has to be in edit mode first. The registration
      // type's exit also does nothing unless the row is being edited.
      if (!linhaEmEdicao())
        linha().edit();
      Field& f = linha().fieldByName(b.edit->DataField());
      b.comoNumero ? f.setAsFloat(escolha.toDouble()) : f.setAsString(escolha.toString());
      // The choice fills only the code, and the exit brings in the description and the checks, as
      // if the user had typed it. OnExit is read at click time, so the handlers assigned further
      // down are found.
      if (b.edit->OnExit)
        b.edit->OnExit(b.edit);
    };
    const bool soHabilitado = comercialF3SoHabilitado[i++];
    b.edit->OnKeyDown = [botao, soHabilitado](TComponent*, int& Key, Qt::KeyboardModifiers) {
      if (Key == VK_F3 && (!soHabilitado || botao->isEnabled()))
        botao->Click();
    };
  }

  // ---- exits
  DBEditagente->OnExit = [=, this](TComponent*) {
    if (!linha().isActive())
      return;
    // Moves what was typed into the row before the column is read. Otherwise the lookup would work
    // on the previous code.
    DBEditagente->UpdateRecord();
    const Field& c = coluna("CODIGO_REPRESENTANTE");
    if (vazioOuZero(c)) {
      escreve("NOME_FANTASIA_AGENTE", QVariant());
      return;
    }
    const QVariant v = RetornaValor(QStringLiteral("ZORDA_FIN.REPRESENTANTE"), QStringLiteral("NOME_FANTASIA"), QStringLiteral("CODIGO_REPRESENTANTE"),
                                    QString(), c.value());
    // Written before the message, so the name of the previous agent never stays beside a code that
    // was not found.
    escreve("NOME_FANTASIA_AGENTE", v);
    // This is a warning without an abort: the code stays in the row and the handler ends normally,
    // unlike the refusals made through recusa.
    if (semValor(v))
      MessageDlg(QString::fromUtf8("ATENÇÃO! Agente não localizado. Por favor verifique."), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
  };
  dbregiaovendaprecad->OnExit = [=, this](TComponent*) {
    if (!linha().isActive())
      return;
    dbregiaovendaprecad->UpdateRecord();
    const Field& c = coluna("SEQUENCIAL_REGIAO_VENDA");
    if (vazioOuZero(c)) {
      escreve("DESCRICAO_REGIAO_VENDA", QVariant());
      return;
    }
    zorda::data::Query q(&Global_Library->DBXConnection);
    // The region must exist and also be allowed for the agent and the user. If region 12 exists
    // but the agent is linked only to 10 and 11, the query returns no row, the description becomes
    // null and the message appears.
    q.sql().setText(QStringLiteral("SELECT RV.NOME FROM ZORDA_FIN.REGIAO_VENDA RV WHERE RV.SEQUENCIAL_REGIAO_VENDA = :R AND ") + regioesPermitidas());
    q.paramByName(QStringLiteral("R")).setAsFloat(c.asFloat());
    q.open();
    const QVariant v = q.isEmpty() ? QVariant() : q.field(0).value();
    escreve("DESCRICAO_REGIAO_VENDA", v);
    if (semValor(v))
      MessageDlg(QString::fromUtf8("ATENÇÃO! Região de Venda não localizado. Por favor verifique."), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
  };
  DBEdittipocadastro->OnExit = [=, this](TComponent*) {
    // Stricter than the agent and region exits: an open row is not enough, it has to be in edit
    // mode.
    if (!linhaEmEdicao())
      return;
    DBEdittipocadastro->UpdateRecord();
    const Field& c = coluna("CODIGO_TIPO_CADASTRO");
    // Only a blank code counts as empty here, so "0" is looked up like any other text code. When
    // the lookup brings nothing, the description is cleared and no message is shown.
    escreve("DESCRICAO_TIPO_CADASTRO", c.isNull() || c.asString().trimmed().isEmpty()
                                           ? QVariant()
                                           : RetornaValor(QStringLiteral("ZORDA_FIN.TIPO_CADASTRO"), QStringLiteral("Descricao"),
                                                          QStringLiteral("Codigo"), QString(), c.asString()));
  };
  edtTamanho->OnExit = [=, this](TComponent*) {
    classeAtendimentoExit(edtTamanho, "ID_CLIENTE_TAMANHO", "DESCRICAO_CLIENTE_TAMANHO", "ZORDA_FIN.CLIENTE_TAMANHO", false,
                          QStringLiteral("Tamanho Cliente não Cadastrado!"));
  };
  edtMetragem->OnExit = [=, this](TComponent*) {
    // The true argument limits the check to classes belonging to the current service type, so an
    // existing class of another service type is refused too.
    classeAtendimentoExit(edtMetragem, "ID_CLIENTE_METRAGEM", "DESCRICAO_CLIENTE_METRAGEM", "ZORDA_FIN.CLIENTE_METRAGEM", true,
                          QString::fromUtf8("Metragem Cliente não Cadastrada para este Tipo de Atendimento!"));
  };
  edtFuncionarios->OnExit = [=, this](TComponent*) {
    classeAtendimentoExit(edtFuncionarios, "ID_CLIENTE_FUNCIONARIOS", "DESCRICAO_CLIENTE_FUNCIONARIO", "ZORDA_FIN.CLIENTE_FUNCIONARIOS", true,
                          QString::fromUtf8("Funcionário Cliente não Cadastrado!"));
  };
  edtNivel->OnExit = [=, this](TComponent*) {
    classeAtendimentoExit(edtNivel, "ID_CLIENTE_NIVEIS", "DESCRICAO_NIVEIS", "ZORDA_FIN.CLIENTE_NIVEIS", false,
                          QString::fromUtf8("Níveis Cliente não Cadastrado!"));
  };
  edtPublico->OnExit = [=, this](TComponent*) {
    classeAtendimentoExit(edtPublico, "ID_PUBLICO_VENDAS", "DESCRICAO_PUBLICO_VENDAS", "ZORDA_VEN.PUBLICO_VENDAS", false,
                          QStringLiteral("Publico Vendas não Cadastrado!"));
  };
  edtTipoCliente->OnExit = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::edtTipoClienteExit);
  edtTipoAtendimento->OnExit = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::edtTipoAtendimentoExit);
}

// The regions of the agent in the edit (0 when empty); unless the user sees every region, only his.
QString TF_ParametrosVendaDetalhe::regioesPermitidas() const {
  // The result is a condition to be placed after WHERE or AND, in a query that gives REGIAO_VENDA
  // the alias RV. For agent 15 it selects the regions linked to representative 15.
  const Field& agente = linha().fieldByName(QStringLiteral("CODIGO_REPRESENTANTE"));
  const QString codigo = QString::number(agente.isNull() ? 0.0 : agente.asFloat(), 'f', 0);
  QString condicao = QStringLiteral("RV.SEQUENCIAL_REGIAO_VENDA IN (SELECT RR.SEQUENCIAL_REGIAO_VENDA FROM ZORDA_FIN.REGIAO_REPRESENTANTE RR "
                                    "WHERE RR.CODIGO_REPRESENTANTE = ") +
                     codigo + QStringLiteral(")");
  auto& permissao = const_cast<zorda::data::Query&>(Q_PermissaoUsuario);
  // Seeing every region takes an open query, a row for the user and the value 1. In any other case
  // the user restriction is added.
  const bool todas = permissao.isActive() && !permissao.isEmpty() && permissao.fieldByName(QStringLiteral("VISUALIZAR_REGIOES")).asInteger() == 1;
  if (!todas)
    condicao += QStringLiteral(" AND RV.SEQUENCIAL_REGIAO_VENDA IN (SELECT RU.SEQUENCIAL_REGIAO_VENDA FROM ZORDA_FIN.REGIAO_USUARIO RU "
                               "WHERE RU.USUARIO = USER)");
  return condicao;
}

// Either returns true or does not return at all, since recusa aborts. That is why
// classeAtendimentoExit can ignore the result.
bool TF_ParametrosVendaDetalhe::exigeTipoAtendimento() {
  if (!vazioOuZero(linha().fieldByName(QStringLiteral("ID_TIPO_ATENDIMENTO"))))
    return true;
  recusa(QString::fromUtf8("É Necessário Informar o Tipo de Atendimento!"), edtTipoAtendimento);
}

// Shared exit of the size, footage, staff, level and public edits. It validates the code in column
// id against tabela and fills descricao. It runs when the user leaves the edit, after a button
// choice and, for three of them, from edtTipoAtendimentoExit.
void TF_ParametrosVendaDetalhe::classeAtendimentoExit(TDBEdit* edit, const char* id, const char* descricao, const char* tabela, bool doAtendimento,
                                                      const QString& inexistente) {
  zorda::data::Query& row = linha();
  if (!row.isActive())
    return;
  if (linhaEmEdicao())
    edit->UpdateRecord();
  const Field& c = row.fieldByName(QLatin1String(id));
  // An empty code is accepted and returns before the service type is demanded.
  // edtTipoAtendimentoExit depends on this order: it clears the service type and the classes, then
  // runs these exits just to clear the descriptions.
  if (vazioOuZero(c)) {
    TCampoCodigoXE::Escreve(row, QLatin1String(descricao), QVariant());
    // Turns a zero or blank code into null, and leaves a column that is already null untouched.
    if (!c.isNull())
      TCampoCodigoXE::Escreve(row, QLatin1String(id), QVariant());
    return;
  }
  // The level needs a service type to be present, although its lookup is not filtered by it.
  const bool exige = doAtendimento || edit == edtNivel;
  if (exige)
    exigeTipoAtendimento();
  QString condicao;
  // %1 is the column name, used twice. For ID_CLIENTE_METRAGEM and service type 4 this gives
  // "ID_CLIENTE_METRAGEM IN (SELECT I.ID_CLIENTE_METRAGEM ... WHERE I.ID_TIPO_ATENDIMENTO = 4)".
  if (doAtendimento)
    condicao = QStringLiteral("%1 IN (SELECT I.%1 FROM ZORDA_VEN.TIPO_ATENDIMENTO_ITEM I WHERE I.ID_TIPO_ATENDIMENTO = %2)")
                   .arg(QLatin1String(id), QString::number(row.fieldByName(QStringLiteral("ID_TIPO_ATENDIMENTO")).asFloat(), 'f', 0));
  const QVariant v = RetornaValor(QLatin1String(tabela), QStringLiteral("DESCRICAO"), QLatin1String(id), condicao, c.value());
  if (semValor(v)) {
    // The description must be cleared first because recusa does not return. The refused code stays
    // in the row and the focus goes back to its edit.
    TCampoCodigoXE::Escreve(row, QLatin1String(descricao), QVariant());
    recusa(inexistente, edit);
  }
  TCampoCodigoXE::Escreve(row, QLatin1String(descricao), v);
}

// Looks up the customer type once per change of code. ultimoTipoCliente_ keeps the last code
// handled, so merely passing through the edit again runs no query.
void TF_ParametrosVendaDetalhe::edtTipoClienteExit(TComponent*) {
  zorda::data::Query& row = linha();
  if (!row.isActive())
    return;
  if (linhaEmEdicao())
    edtTipoCliente->UpdateRecord();
  const Field& c = row.fieldByName(QStringLiteral("CODIGO_TIPO_CLIENTE"));
  if (vazioOuZero(c)) {
    // The sales channel goes too, since it is derived from the customer type.
    for (const char* col : {"DESCRICAO_TIPO_CLIENTE", "SEQUENCIAL_TIPO_CLIENTE", "CODIGO_TIPO_CLIENTE", "ID_CANAL_VENDAS", "DESCRICAO_CANAL_VENDAS"})
      if (!row.fieldByName(QLatin1String(col)).isNull())
        TCampoCodigoXE::Escreve(row, QLatin1String(col), QVariant());
    // "0" works as "nothing looked up yet": a code of "0" is caught by the test above, so it can
    // never equal a code that reaches the comparison below.
    ultimoTipoCliente_ = QStringLiteral("0");
    return;
  }
  const QString codigo = c.asString().trimmed();
  if (codigo == ultimoTipoCliente_)
    return;
  ultimoTipoCliente_ = codigo;
  zorda::data::Query q(&Global_Library->DBXConnection);
  q.sql().setText(QStringLiteral("SELECT DESCRICAO, SEQUENCIAL_TIPO_CLIENTE, DETALHES FROM ZORDA_FIN.TIPO_CLIENTE WHERE CODIGO_TIPO_CLIENTE = :C"));
  q.paramByName(QStringLiteral("C")).setAsString(codigo);
  q.open();
  if (q.isEmpty()) {
    // Refused: looked up again when the user comes back to it.
    ultimoTipoCliente_ = QStringLiteral("0");
    recusa(QStringLiteral("Tipo Cliente não Cadastrado!"), edtTipoCliente);
  }
  TCampoCodigoXE::Escreve(row, QStringLiteral("DESCRICAO_TIPO_CLIENTE"), q.fieldByName(QStringLiteral("DESCRICAO")).value());
  TCampoCodigoXE::Escreve(row, QStringLiteral("DETALHE_TIPO_CLIENTE"), q.fieldByName(QStringLiteral("DETALHES")).value());
  TCampoCodigoXE::Escreve(row, QStringLiteral("SEQUENCIAL_TIPO_CLIENTE"), q.fieldByName(QStringLiteral("SEQUENCIAL_TIPO_CLIENTE")).value());
  // The channel needs both codes. Without a service type the search is left to
  // edtTipoAtendimentoExit, which runs it once that is filled in.
  if (!vazioOuZero(row.fieldByName(QStringLiteral("ID_TIPO_ATENDIMENTO"))))
    BuscaCanalVendas();
}

// Choosing a service type fills footage, staff, level and tray use from its items, then derives
// the channel. ultimoTipoAtendimento_ limits this to a changed id, so later adjustments to those
// values are not overwritten each time the edit is left.
void TF_ParametrosVendaDetalhe::edtTipoAtendimentoExit(TComponent*) {
  zorda::data::Query& row = linha();
  if (!row.isActive())
    return;
  if (linhaEmEdicao())
    edtTipoAtendimento->UpdateRecord();
  const Field& c = row.fieldByName(QStringLiteral("ID_TIPO_ATENDIMENTO"));
  if (vazioOuZero(c)) {
    TCampoCodigoXE::Escreve(row, QStringLiteral("DESCRICAO_TIPO_ATENDIMENTO"), QVariant());
    for (const char* col : {"ID_CLIENTE_METRAGEM", "ID_CLIENTE_FUNCIONARIOS", "ID_CLIENTE_NIVEIS", "ID_TIPO_ATENDIMENTO", "ID_CANAL_VENDAS",
                            "DESCRICAO_CANAL_VENDAS"})
      if (!row.fieldByName(QLatin1String(col)).isNull())
        TCampoCodigoXE::Escreve(row, QLatin1String(col), QVariant());
    // Zero never reaches the comparison below, so the next id entered is always processed, even if
    // it is the one just cleared.
    ultimoTipoAtendimento_ = 0;
    // The three class codes are null by now, so these exits only clear the matching descriptions.
    edtMetragem->OnExit(edtMetragem);
    edtFuncionarios->OnExit(edtFuncionarios);
    edtNivel->OnExit(edtNivel);
    return;
  }
  // Comes before the comparison with the last id, so a missing customer type is refused even when
  // the service type has not changed.
  if (vazioOuZero(row.fieldByName(QStringLiteral("CODIGO_TIPO_CLIENTE"))))
    recusa(QString::fromUtf8("É Necessário informar o Tipo de Cliente!"), edtTipoCliente);
  const double id = c.asFloat();
  if (id == ultimoTipoAtendimento_)
    return;
  ultimoTipoAtendimento_ = id;
  const QVariant descricao = RetornaValor(QStringLiteral("ZORDA_VEN.TIPO_ATENDIMENTO"), QStringLiteral("DESCRICAO"),
                                          QStringLiteral("ID_TIPO_ATENDIMENTO"), QString(), c.value());
  if (semValor(descricao))
    return;
  TCampoCodigoXE::Escreve(row, QStringLiteral("DESCRICAO_TIPO_ATENDIMENTO"), descricao);
  zorda::data::Query item(&Global_Library->DBXConnection);
  // Only the first row is used, so the ordering decides which item supplies the defaults. With
  // items 20 and 21 for the same service type, the values of item 20 are taken.
  item.sql().setText(QStringLiteral("SELECT ID_CLIENTE_METRAGEM, ID_CLIENTE_FUNCIONARIOS, ID_CLIENTE_NIVEIS, BANDEJADO "
                                    "FROM ZORDA_VEN.TIPO_ATENDIMENTO_ITEM WHERE ID_TIPO_ATENDIMENTO = :T ORDER BY ID_TIPO_ATENDIMENTO_ITEM"));
  item.paramByName(QStringLiteral("T")).setAsFloat(id);
  item.open();
  if (item.isEmpty()) {
    // Reset before the abort, so leaving the edit again with the same id repeats the check instead
    // of being skipped as unchanged.
    ultimoTipoAtendimento_ = 0;
    recusa(QString::fromUtf8("Itens do Tipo de Atendimento não Cadastrado!"), edtTipoAtendimento);
  }
  for (const char* col : {"ID_CLIENTE_METRAGEM", "ID_CLIENTE_FUNCIONARIOS", "ID_CLIENTE_NIVEIS", "BANDEJADO"})
    TCampoCodigoXE::Escreve(row, QLatin1String(col), item.fieldByName(QLatin1String(col)).value());
  // Only codes were copied, so the exits are run to fetch the descriptions. They check footage and
  // staff against the service type, which is already in the row. A class that is null in the item
  // just has its description cleared.
  edtMetragem->OnExit(edtMetragem);
  edtFuncionarios->OnExit(edtFuncionarios);
  edtNivel->OnExit(edtNivel);
  BuscaCanalVendas();
}

// Both callers make sure that customer type and service type are filled in first. The two channel
// columns are written together, so id and description always come from the same result row.
void TF_ParametrosVendaDetalhe::BuscaCanalVendas() {
  zorda::data::Query& row = linha();
  // Closed before the parameters change, so that open() runs the search again with the new codes.
  Q_BuscaCanalVendas.close();
  Q_BuscaCanalVendas.paramByName(QStringLiteral("CODIGO_TIPO_CLIENTE")).setAsString(row.fieldByName(QStringLiteral("CODIGO_TIPO_CLIENTE")).asString());
  Q_BuscaCanalVendas.paramByName(QStringLiteral("ID_TIPO_ATENDIMENTO")).setAsFloat(row.fieldByName(QStringLiteral("ID_TIPO_ATENDIMENTO")).asFloat());
  Q_BuscaCanalVendas.open();
  // Suppose a customer type links service type 1 to channel 5 and 2 to channel 7. Service type 2
  // gives 7, while 3 gives no row, because the type's own channel applies only when it has no
  // links, and both columns become null. If several rows match, the lowest channel id is used.
  const bool achou = !Q_BuscaCanalVendas.isEmpty();
  TCampoCodigoXE::Escreve(row, QStringLiteral("ID_CANAL_VENDAS"), achou ? Q_BuscaCanalVendas.fieldByName(QStringLiteral("ID_CANAL_VENDAS")).value() : QVariant());
  TCampoCodigoXE::Escreve(row, QStringLiteral("DESCRICAO_CANAL_VENDAS"),
                          achou ? Q_BuscaCanalVendas.fieldByName(QStringLiteral("DESCRICAO_CANAL_VENDAS")).value() : QVariant());
  Q_BuscaCanalVendas.close();
}

}  // namespace zorda::salesparams
