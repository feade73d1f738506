// The customer form's commercial classification ("Informações Comerciais"): client type, size,
// service type with the area, employees and level it implies, the tray flag, the sales public and
// the sales channel the type and the service decide; the route of "Dados pessoais" and the delivery
// window's description. A changed client type that imposes its price tables replaces the customer's.

#include "entities/customer/U_Entidade2_Cliente.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/messages.h"

#include <QGridLayout>
#include <tuple>

namespace zorda::entities {

using namespace zorda::framework;
using zorda::data::DataSet;
using zorda::data::DataSetState;
using zorda::data::Query;

namespace {

QString t(const char* s) { return QString::fromUtf8(s); }

bool vazio(const zorda::data::Field& f) { return f.isNull() || f.asString().trimmed().isEmpty(); }
// For numeric codes a 0 means no choice, just like an empty field.
bool vazioOuZero(const zorda::data::Field& f) { return vazio(f) || f.asFloat() == 0; }
// The client type's code is text: none when empty or a zero.
bool semTipo(const zorda::data::Field& f) {
  const QString c = f.asString().trimmed();
  bool numero = false;
  const double v = c.toDouble(&numero);
  return c.isEmpty() || (numero && v == 0);
}

// The first row of a statement with bound values (an empty list without a row).
QVariantList linha(const QString& sql, std::initializer_list<std::pair<const char*, QVariant>> params) {
  Query q(&DataModule_Library->Database1);
  q.sql().setText(sql);
  for (const auto& [nome, v] : params)
    q.paramByName(QLatin1String(nome)).setValue(v);
  // Only the first record is read, so a caller that cares which one it is must order the
  // statement.
  q.open();
  QVariantList out;
  if (!q.isEmpty())
    for (int i = 0; i < q.fieldCount(); ++i)
      out << q.field(i).value();
  return out;
}

// The first column of the first row. Null means either no row or a null column, and callers can't
// tell the two apart.
QVariant valor(const QString& sql, std::initializer_list<std::pair<const char*, QVariant>> params) {
  const QVariantList l = linha(sql, params);
  return l.isEmpty() ? QVariant() : l.first();
}

void aviso(const QString& texto) { MessageDlg(texto, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK); }

}  // namespace

// Works in two stages: the route, the statements and the lookups are set up at once, while the
// commercial tab's controls and their bindings are handed to addContents as two functions. The
// first creates the controls the second binds, so they must be added in this order.
void TF_Entidade2_Cliente::criaInfoComerciais() {
  const auto edit = [&](QWidget* pai, const char* nome, const char* campo, bool leitura = false) {
    auto* e = new TDBEdit(this, pai, QLatin1String(nome));
    e->setDataSource(&dsCliente);
    e->setDataField(QLatin1String(campo));
    // Descriptions are shown from the row and not typed, so these edits also stay out of the Tab
    // order.
    if (leitura) {
      e->setReadOnly(true);
      e->setFocusPolicy(Qt::NoFocus);
    }
    return e;
  };
  const auto botao = [&](QWidget* pai, const char* nome) { return new TSpeedButton(this, pai, QLatin1String(nome), QStringLiteral("...")); };
  // This function may run after the method has returned, so it takes edit and botao by copy; both
  // rely only on the form and their arguments.
  TabInfoComerciais->addContents([=, this] {
  auto* g = new QGridLayout(TabInfoComerciais);
  int l = 0;
  // The control parameters are references to the form's own members, so each call fills three of
  // them and moves l on to the next row.
  const auto campo = [&](const char* rotulo, auto& e, auto& b, auto& d, const char* nomeEdit, const char* nomeBotao,
                         const char* nomeDesc, const char* coluna, const char* descricao) {
    e = edit(TabInfoComerciais, nomeEdit, coluna);
    b = botao(TabInfoComerciais, nomeBotao);
    d = edit(TabInfoComerciais, nomeDesc, descricao, true);
    g->addWidget(new TLabel(this, TabInfoComerciais, QString(), t(rotulo)), l, 0);
    g->addWidget(e, l, 1);
    g->addWidget(b, l, 2);
    g->addWidget(d, l++, 3);
  };
  campo("Tipo Cliente", edtTipoCliente, btnTipoCliente, txtTipoCliente, "edtTipoCliente", "btnTipoCliente", "txtTipoCliente",
        "CODIGO_TIPO_CLIENTE", "DESCRICAO_TIPO_CLIENTE");
  // The client type takes two rows, 0 for code and description and 1 for the detail, so "Tamanho"
  // starts at row 2.
  txtDetalheTipoCliente = edit(TabInfoComerciais, "txtDetalheTipoCliente", "DETALHE_TIPO_CLIENTE", true);
  g->addWidget(txtDetalheTipoCliente, l++, 1, 1, 3);
  campo("Tamanho", edtTamanho, btnTamanho, txtTamanho, "edtTamanho", "btnTamanho", "txtTamanho", "ID_CLIENTE_TAMANHO",
        "DESCRICAO_CLIENTE_TAMANHO");
  campo("Tipo Atendimento", edtTipoAtendimento, btnTipoAtendimento, txtTipoAtendimento, "edtTipoAtendimento", "btnTipoAtendimento",
        "txtTipoAtendimento", "ID_TIPO_ATENDIMENTO", "DESCRICAO_TIPO_ATENDIMENTO");
  campo("Metragem", edtMetragem, btnMetragem, txtMetragem, "edtMetragem", "btnMetragem", "txtMetragem", "ID_CLIENTE_METRAGEM",
        "DESCRICAO_CLIENTE_METRAGEM");
  campo("Funcionários", edtFuncionarios, btnFuncionarios, txtFuncionarios, "edtFuncionarios", "btnFuncionarios", "txtFuncionarios",
        "ID_CLIENTE_FUNCIONARIOS", "DESCRICAO_CLIENTE_FUNCIONARIO");
  campo("Nível", edtNivel, btnNivel, txtNivel, "edtNivel", "btnNivel", "txtNivel", "ID_CLIENTE_NIVEIS", "NIVEL");
  rdgBandejados = new TDBRadioGroup(this, TabInfoComerciais, QStringLiteral("rdgBandejados"), QStringLiteral("Bandejado"));
  rdgBandejados->setItems({t("Não"), QStringLiteral("Sim"), QStringLiteral("N/A")});
  // In the order of the items: "Não" stores 0, "Sim" 1 and "N/A" 2. The field is also filled from
  // the service type's item in edtTipoAtendimentoExit.
  rdgBandejados->Values = {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")};
  rdgBandejados->setDataSource(&dsCliente);
  rdgBandejados->setDataField(QStringLiteral("BANDEJADO"));
  g->addWidget(rdgBandejados, l++, 1, 1, 3);
  campo("Público", edtPublico, btnPublico, txtPublico, "edtPublico", "btnPublico", "txtPublico", "ID_PUBLICO_VENDAS",
        "DESCRICAO_PUBLICO_VENDAS");
  // The channel has no lookup button because BuscaCanalVendas derives it from the client type and
  // the service type.
  edtCanal = edit(TabInfoComerciais, "edtCanal", "ID_CANAL_VENDAS", true);
  txtCanal = edit(TabInfoComerciais, "txtCanal", "DESCRICAO_CANAL_VENDAS", true);
  g->addWidget(new TLabel(this, TabInfoComerciais, QString(), QStringLiteral("Canal de Vendas")), l, 0);
  g->addWidget(edtCanal, l, 1);
  g->addWidget(txtCanal, l++, 3);
  // l is 10 by now, the first row below the channel's, and it takes the spare height.
  g->setRowStretch(l, 1);
  });

  // The route and the delivery window's description on "Dados pessoais".
  {
    auto* d = static_cast<QGridLayout*>(tsDadosPessoais->layout());
    // Taken before anything is added, so the route goes below the rows the page already has and
    // the window's description one row further. The page must already have a grid layout.
    const int r = d->rowCount();
    edtRota = edit(tsDadosPessoais, "edtRota", "ID_CIDADE_REGIAO");
    btnRota = botao(tsDadosPessoais, "btnRota");
    txtRota = edit(tsDadosPessoais, "txtRota", "DESCRICAO_CIDADE_REGIAO", true);
    d->addWidget(new TLabel(this, tsDadosPessoais, QString(), QStringLiteral("Rota")), r, 0);
    d->addWidget(edtRota, r, 1);
    d->addWidget(btnRota, r, 2);
    d->addWidget(txtRota, r, 3);
    txtJanelaEntrega = edit(tsDadosPessoais, "txtJanelaEntrega", "DESCRICAO_JANELA_ENTREGA", true);
    d->addWidget(txtJanelaEntrega, r + 1, 1, 1, 3);
  }

  Q_BuscaCanalVendas.setConnection(&DataModule_Library->Database1);
  // A channel given for the pair of client type and service type wins over the client type's own,
  // and the description follows the same choice. With 3 on the type and 7 on the pair the result
  // is 7; without a pair row it is 3. The outer condition drops a null channel, so an empty result
  // means that neither has one.
  Q_BuscaCanalVendas.sql().setText(QStringLiteral(
      "SELECT /*PRG#4358*/ ID_CANAL_VENDAS, DESCRICAO_CANAL_VENDAS FROM (\n"
      "  SELECT NVL(TCC.ID_CANAL_VENDAS, TC.ID_CANAL_VENDAS) ID_CANAL_VENDAS,\n"
      "         CASE WHEN TCC.ID_CANAL_VENDAS IS NOT NULL THEN CVC.DESCRICAO ELSE CV.DESCRICAO END DESCRICAO_CANAL_VENDAS\n"
      "    FROM ZORDA_FIN.TIPO_CLIENTE TC\n"
      "    LEFT JOIN ZORDA_FIN.TIPO_CLIENTE_CANAL TCC ON TCC.SEQUENCIAL_TIPO_CLIENTE = TC.SEQUENCIAL_TIPO_CLIENTE\n"
      "                                             AND TCC.ID_TIPO_ATENDIMENTO = :ID_TIPO_ATENDIMENTO\n"
      "    LEFT JOIN ZORDA_VEN.CANAL_VENDAS CV ON CV.ID_CANAL_VENDAS = TC.ID_CANAL_VENDAS\n"
      "    LEFT JOIN ZORDA_VEN.CANAL_VENDAS CVC ON CVC.ID_CANAL_VENDAS = TCC.ID_CANAL_VENDAS\n"
      "   WHERE TC.CODIGO_TIPO_CLIENTE = :CODIGO_TIPO_CLIENTE)\n"
      " WHERE ID_CANAL_VENDAS IS NOT NULL"));

  // The lookups: each button focuses its edit and offers its list; a choice is written and the exit runs.
  const auto liga = [&](TCampoCodigo& c, TDBEdit* e, TSpeedButton* b, const char* coluna, const QString& sql,
                        std::function<void()> saida) {
    c.DataSet = &qryCliente;
    c.Edit = e;
    c.Botao = b;
    c.CampoCodigo = QLatin1String(coluna);
    c.Sql = sql;
    c.Saida = std::move(saida);
    // Without an edit only the lookup's data is stored; the commercial lookups get their controls
    // later through ligaControles.
    if (e)
      c.Liga();
  };
  liga(cRota, edtRota, btnRota, "ID_CIDADE_REGIAO",
       QStringLiteral("SELECT /*PRG#4358*/ CR.ID_CIDADE_REGIAO \"Código\", CD.DESCRICAO \"Cidade\", CD.UF \"UF\", CR.KM_ROTA \"Km Rota\""
                      " FROM ZORDA_FIN.CIDADE_REGIAO CR JOIN ZORDA_FIN.CIDADE CD ON CD.ID_CIDADE = CR.ID_CIDADE"
                      " ORDER BY CR.ID_CIDADE_REGIAO"),
       [this] { edtRotaExit(); });
  // Every button but the route's opens while disabled too; the route's checks it.
  const auto abreEmEdicao = [this](TCampoCodigo& c, bool exigeAtendimento) {
    // The lookup is captured by reference, which holds because the lookups are members of the
    // form. Its button must be set before this runs.
    c.Botao->OnClick = [this, &c, exigeAtendimento](TComponent*) {
      TCampoCodigo::Foca(c.Edit);
      // Checked before the customer goes into edit, so a refused click leaves the record's state
      // unchanged.
      if (exigeAtendimento && vazio(qryCliente.fieldByName(QStringLiteral("ID_TIPO_ATENDIMENTO")))) {
        aviso(t("É Necessário Informar o Tipo de Atendimento!"));
        Abort();
      }
      // The customer must be in edit before the list opens, since the choice is written into its
      // row.
      if (!editando())
        qryCliente.edit();
      c.BotaoClick();
    };
  };
  liga(cTipoCliente, nullptr, nullptr, "CODIGO_TIPO_CLIENTE",
       QStringLiteral("SELECT /*PRG#4358*/ CODIGO_TIPO_CLIENTE \"Código\", DESCRICAO \"Descrição\" FROM ZORDA_FIN.TIPO_CLIENTE"
                      " ORDER BY CODIGO_TIPO_CLIENTE"),
       [this] { edtTipoClienteExit(); });
  liga(cTamanho, nullptr, nullptr, "ID_CLIENTE_TAMANHO",
       QStringLiteral("SELECT /*PRG#4358*/ ID_CLIENTE_TAMANHO \"Código\", DESCRICAO \"Descrição\" FROM ZORDA_FIN.CLIENTE_TAMANHO"
                      " ORDER BY ID_CLIENTE_TAMANHO"),
       [this] { edtTamanhoExit(); });
  liga(cTipoAtendimento, nullptr, nullptr, "ID_TIPO_ATENDIMENTO",
       QStringLiteral("SELECT /*PRG#4358*/ ID_TIPO_ATENDIMENTO \"Código\", DESCRICAO \"Descrição\" FROM ZORDA_VEN.TIPO_ATENDIMENTO"
                      " ORDER BY ID_TIPO_ATENDIMENTO"),
       [this] { edtTipoAtendimentoExit(); });
  // The area and employee lists offer only what the customer's service type has items for.
  const auto restrita = [](const char* tabela, const char* chave) {
    // %1 is the table and %2 the key, replaced at every place it occurs. For the areas, it lists
    // those whose ID_CLIENTE_METRAGEM appears in at least one item of the service type.
    return QStringLiteral("SELECT /*PRG#4358*/ X.%2 \"Código\", X.DESCRICAO \"Descrição\" FROM %1 X WHERE EXISTS (SELECT 1"
                          " FROM ZORDA_VEN.TIPO_ATENDIMENTO_ITEM I WHERE I.ID_TIPO_ATENDIMENTO = :ID_TIPO_ATENDIMENTO"
                          " AND I.%2 = X.%2) ORDER BY X.%2")
        .arg(QLatin1String(tabela), QLatin1String(chave));
  };
  // The restricted lists have a parameter the plain ones lack, so they are opened through this
  // function. It reads the service type at the click, so a service changed meanwhile is respected.
  const auto comAtendimento = [this](const QString& sql, int resultado, int coluna, int operador) {
    return F_PesquisaGlobal5->Open(sql, {{QStringLiteral("ID_TIPO_ATENDIMENTO"), qryCliente.fieldByName(QStringLiteral("ID_TIPO_ATENDIMENTO")).asFloat()}},
                                   resultado, coluna, operador, pgWordSearch);
  };
  liga(cMetragem, nullptr, nullptr, "ID_CLIENTE_METRAGEM", restrita("ZORDA_FIN.CLIENTE_METRAGEM", "ID_CLIENTE_METRAGEM"),
       [this] { edtMetragemExit(); });
  // Takes over the opening of the list, as the statement can't run without :ID_TIPO_ATENDIMENTO.
  cMetragem.AbrePesquisa = comAtendimento;
  liga(cFuncionarios, nullptr, nullptr, "ID_CLIENTE_FUNCIONARIOS",
       restrita("ZORDA_FIN.CLIENTE_FUNCIONARIOS", "ID_CLIENTE_FUNCIONARIOS"), [this] { edtFuncionariosExit(); });
  cFuncionarios.AbrePesquisa = comAtendimento;
  liga(cNivel, nullptr, nullptr, "ID_CLIENTE_NIVEIS",
       QStringLiteral("SELECT /*PRG#4358*/ ID_CLIENTE_NIVEIS \"Código\", DESCRICAO \"Descrição\" FROM ZORDA_FIN.CLIENTE_NIVEIS"
                      " ORDER BY ID_CLIENTE_NIVEIS"),
       [this] { edtNivelExit(); });
  liga(cPublico, nullptr, nullptr, "ID_PUBLICO_VENDAS",
       QStringLiteral("SELECT /*PRG#4358*/ ID_PUBLICO_VENDAS \"Código\", DESCRICAO \"Descrição\" FROM ZORDA_VEN.PUBLICO_VENDAS"
                      " ORDER BY ID_PUBLICO_VENDAS"),
       [this] { edtPublicoExit(); });
  // The commercial information's edits and buttons are bound when its tab builds them.
  TabInfoComerciais->addContents([this, abreEmEdicao] {
    // Built inside the function because the edit and button members get their values only when the
    // tab's first function has run.
    const std::tuple<TCampoCodigo*, TDBEdit*, TSpeedButton*> controles[] = {
        {&cTipoCliente, edtTipoCliente, btnTipoCliente}, {&cTamanho, edtTamanho, btnTamanho},
        {&cTipoAtendimento, edtTipoAtendimento, btnTipoAtendimento}, {&cMetragem, edtMetragem, btnMetragem},
        {&cFuncionarios, edtFuncionarios, btnFuncionarios}, {&cNivel, edtNivel, btnNivel}, {&cPublico, edtPublico, btnPublico}};
    for (const auto& [c, e, b] : controles)
      ligaControles(*c, e, b);
    // Comes after ligaControles, since abreEmEdicao reaches the button through the lookup.
    for (TCampoCodigo* c : {&cTipoCliente, &cTamanho, &cTipoAtendimento, &cPublico})
      abreEmEdicao(*c, false);
    // The same three codes whose exits demand a service type, so the button and the typed code
    // follow one rule.
    for (TCampoCodigo* c : {&cMetragem, &cFuncionarios, &cNivel})
      abreEmEdicao(*c, true);
  });
  btnRota->OnClick = [this](TComponent*) {
    // A route button that is disabled does nothing, even when its handler is reached.
    if (!btnRota->isEnabled())
      return;
    TCampoCodigo::Foca(edtRota);
    if (!editando())
      qryCliente.edit();
    cRota.BotaoClick();
  };
  edtJanelaEntrega->OnExit = [this](TComponent*) { dbeJanelaEntregaExit(); };
}

void TF_Entidade2_Cliente::BuscaCanalVendas() {
  const auto& f = [this](const char* c) -> zorda::data::Field& { return qryCliente.fieldByName(QLatin1String(c)); };
  // Closed first, so that the new parameter values count when it opens again.
  Q_BuscaCanalVendas.close();
  Q_BuscaCanalVendas.paramByName(QStringLiteral("CODIGO_TIPO_CLIENTE")).setValue(f("CODIGO_TIPO_CLIENTE").asString().trimmed());
  // An empty service type is asked for as 0; when no pair row carries that id, the client type's
  // own channel comes out.
  Q_BuscaCanalVendas.paramByName(QStringLiteral("ID_TIPO_ATENDIMENTO"))
      .setValue(vazio(f("ID_TIPO_ATENDIMENTO")) ? 0.0 : f("ID_TIPO_ATENDIMENTO").asFloat());
  Q_BuscaCanalVendas.open();
  if (!Q_BuscaCanalVendas.isEmpty()) {
    f("ID_CANAL_VENDAS").setValue(Q_BuscaCanalVendas.fieldByName(QStringLiteral("ID_CANAL_VENDAS")).value());
    f("DESCRICAO_CANAL_VENDAS").setValue(Q_BuscaCanalVendas.fieldByName(QStringLiteral("DESCRICAO_CANAL_VENDAS")).value());
  } else {
    // Both are emptied when no channel is found, so that the previous choice's channel can't
    // remain. Writing needs the customer in edit, which the callers here see to first.
    f("ID_CANAL_VENDAS").clear();
    f("DESCRICAO_CANAL_VENDAS").clear();
  }
}

void TF_Entidade2_Cliente::edtTipoClienteExit() {
  // Takes the typed text into the field first, since everything below reads the row and not the
  // edit.
  edtTipoCliente->UpdateRecord();
  if (!editando())
    qryCliente.edit();
  const auto& f = [this](const char* c) -> zorda::data::Field& { return qryCliente.fieldByName(QLatin1String(c)); };
  const QString codigo = f("CODIGO_TIPO_CLIENTE").asString().trimmed();
  bool numerico = false;
  const double numero = codigo.toDouble(&numerico);
  // The type's code is text: the last one handled is remembered as typed.
  if (!semTipo(f("CODIGO_TIPO_CLIENTE"))) {
    // Leaving the edit with the code last handled costs no query and keeps what the row already
    // shows.
    if (codigo != vCodigoTipoClienteOldTexto) {
      vCodigoTipoClienteOldTexto = codigo;
      // The number beside the text: "12" gives 12, and "A1" gives 0.
      vCodigoTipoClienteOld = numerico ? numero : 0;
      const QVariantList tipo =
          linha(QStringLiteral("SELECT /*PRG#4358*/ DESCRICAO, SEQUENCIAL_TIPO_CLIENTE, DETALHES, NVL(UTILIZA_TABELA_PRECO_PADRAO, 0),"
                               " SEQUENCIAL_TABELA_PRECO FROM ZORDA_FIN.TIPO_CLIENTE WHERE CODIGO_TIPO_CLIENTE = :CODIGO"),
                {{"CODIGO", codigo}});
      if (tipo.isEmpty()) {
        aviso(t("Tipo Cliente não Cadastrado!"));
        TCampoCodigo::Foca(edtTipoCliente);
        Abort();
      }
      // The positions follow the SELECT's columns, so a column added there must go at the end or
      // move these indexes.
      f("DESCRICAO_TIPO_CLIENTE").setValue(tipo[0]);
      f("SEQUENCIAL_TIPO_CLIENTE").setValue(tipo[1]);
      f("DETALHE_TIPO_CLIENTE").setValue(tipo[2]);
      f("UTILIZA_TABELA_PRECO_PADRAO").setValue(tipo[3]);
      f("TIPO_CLIENTE_SEQ_TABELA_PRECO").setValue(tipo[4]);
      // Without a service type the channel waits for edtTipoAtendimentoExit, which searches it
      // once the pair is known.
      if (!vazioOuZero(f("ID_TIPO_ATENDIMENTO")))
        BuscaCanalVendas();
    }
  } else {
    f("DESCRICAO_TIPO_CLIENTE").clear();
    f("SEQUENCIAL_TIPO_CLIENTE").clear();
    f("CODIGO_TIPO_CLIENTE").clear();
    vCodigoTipoClienteOld = 0;
    // Forgotten together with the code, so that typing the same code again looks it up again.
    vCodigoTipoClienteOldTexto.clear();
    // With the flag at 0, removing the type can't start a replacement of the price tables below.
    f("UTILIZA_TABELA_PRECO_PADRAO").setValue(0);
    f("ID_CANAL_VENDAS").clear();
    f("DESCRICAO_CANAL_VENDAS").clear();
  }
  // Read from the row after both branches, so it is also right when the lookup was skipped.
  V_UtilizaTabelaPrecoPadrao = f("UTILIZA_TABELA_PRECO_PADRAO").asFloat() == 1;
  const double sequencial = vazio(f("SEQUENCIAL_TIPO_CLIENTE")) ? 0 : f("SEQUENCIAL_TIPO_CLIENTE").asFloat();
  // Runs only on a change to a type that imposes its tables. From 4 to 9 with the flag at 1 the
  // tables are replaced; leaving the edit again with 9 finds 9 remembered and does nothing.
  if (sequencial != V_SequencialTipoCliente_OLD && V_UtilizaTabelaPrecoPadrao)
    AtualizaTabelaPrecoCliente(f("CODIGO_CLIENTE").asFloat(), sequencial);
  // Remembered even when the type imposes nothing, so that going from 4 to 9 and back to 4 counts
  // as two changes.
  V_SequencialTipoCliente_OLD = sequencial;
}

void TF_Entidade2_Cliente::edtTipoAtendimentoExit() {
  edtTipoAtendimento->UpdateRecord();
  if (!editando())
    qryCliente.edit();
  const auto& f = [this](const char* c) -> zorda::data::Field& { return qryCliente.fieldByName(QLatin1String(c)); };
  if (!vazioOuZero(f("ID_TIPO_ATENDIMENTO"))) {
    // The service type comes second: the channel depends on both, so a service without a client
    // type is refused.
    if (semTipo(f("CODIGO_TIPO_CLIENTE"))) {
      aviso(t("É Necessário informar o Tipo de Cliente!"));
      TCampoCodigo::Foca(edtTipoCliente);
      Abort();
    }
    const double id = f("ID_TIPO_ATENDIMENTO").asFloat();
    // An unchanged service type leaves the area, employees and level alone; otherwise each exit
    // would overwrite what the user chose after it.
    if (id == vIdTipoAtendimentoOld)
      return;
    vIdTipoAtendimentoOld = id;
    const QVariant descricao = valor(QStringLiteral("SELECT /*PRG#4358*/ DESCRICAO FROM ZORDA_VEN.TIPO_ATENDIMENTO"
                                                    " WHERE ID_TIPO_ATENDIMENTO = :ID"),
                                     {{"ID", id}});
    if (descricao.isNull())
      return;
    f("DESCRICAO_TIPO_ATENDIMENTO").setValue(descricao);
    // A service type may have several items; the one with the lowest id supplies the values
    // proposed to the customer.
    const QVariantList item =
        linha(QStringLiteral("SELECT /*PRG#4358*/ ID_CLIENTE_METRAGEM, ID_CLIENTE_FUNCIONARIOS, ID_CLIENTE_NIVEIS, BANDEJADO"
                             " FROM ZORDA_VEN.TIPO_ATENDIMENTO_ITEM WHERE ID_TIPO_ATENDIMENTO = :ID ORDER BY ID_TIPO_ATENDIMENTO_ITEM"),
              {{"ID", id}});
    if (item.isEmpty()) {
      aviso(t("Itens do Tipo de Atendimento não Cadastrado!"));
      TCampoCodigo::Foca(edtTipoAtendimento);
      Abort();
    }
    // All four codes are replaced, including those chosen by hand for the previous service type.
    f("ID_CLIENTE_METRAGEM").setValue(item[0]);
    f("ID_CLIENTE_FUNCIONARIOS").setValue(item[1]);
    f("ID_CLIENTE_NIVEIS").setValue(item[2]);
    f("BANDEJADO").setValue(item[3]);
    // The codes are already in the row, so these exits fetch their descriptions and check area and
    // employees against the new service type.
    edtMetragemExit();
    edtFuncionariosExit();
    edtNivelExit();
    BuscaCanalVendas();
    return;
  }
  // No service type: what it implied goes with it, except BANDEJADO, which stays as it is.
  f("DESCRICAO_TIPO_ATENDIMENTO").clear();
  f("ID_CLIENTE_NIVEIS").clear();
  f("ID_CLIENTE_METRAGEM").clear();
  f("ID_CLIENTE_FUNCIONARIOS").clear();
  vIdTipoAtendimentoOld = 0;
  // Emptied before BuscaCanalVendas, which then asks for service 0 and can fall back to the client
  // type's own channel.
  f("ID_TIPO_ATENDIMENTO").clear();
  BuscaCanalVendas();
  // With their codes empty, these exits only clear the descriptions; they return before the check
  // that would demand a service type.
  edtMetragemExit();
  edtFuncionariosExit();
  edtNivelExit();
}

// A plain or restricted code: 0 or empty clears the description (and the code unless kept); an
// unknown one warns and stops with the focus back on its edit.
void TF_Entidade2_Cliente::exitCodigoComercial(TDBEdit* edit, const char* coluna, const char* descricao, const char* tabela,
                                                const char* mensagem, bool exigeAtendimento, bool mantemCodigoZero) {
  if (edit)
    edit->UpdateRecord();
  if (!editando())
    qryCliente.edit();
  auto& codigo = qryCliente.fieldByName(QLatin1String(coluna));
  auto& texto = qryCliente.fieldByName(QLatin1String(descricao));
  // Comes before the check of the service type, so emptying a code is possible without one.
  if (vazioOuZero(codigo)) {
    texto.clear();
    // With mantemCodigoZero the code stays as typed and only the description goes; a 0 then
    // remains in the row.
    if (!mantemCodigoZero)
      codigo.clear();
    return;
  }
  const auto& atendimento = qryCliente.fieldByName(QStringLiteral("ID_TIPO_ATENDIMENTO"));
  // Stops before the query, whose restriction would have no service type to compare with.
  if (exigeAtendimento && vazio(atendimento)) {
    aviso(t("É Necessário Informar o Tipo de Atendimento!"));
    Abort();
  }
  const QString chave = QLatin1String(coluna);
  // The table and column names come from the fixed calls below, and only the code is bound as a
  // value.
  QString sql = QStringLiteral("SELECT /*PRG#4358*/ X.DESCRICAO FROM %1 X WHERE X.%2 = :CODIGO").arg(QLatin1String(tabela), chave);
  QVariant achado;
  // Area and employees must belong to an item of the service type, the same rule their lists offer
  // by. The level needs a service type to be present but isn't restricted by it.
  if (chave == u"ID_CLIENTE_METRAGEM" || chave == u"ID_CLIENTE_FUNCIONARIOS") {
    sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM ZORDA_VEN.TIPO_ATENDIMENTO_ITEM I WHERE I.ID_TIPO_ATENDIMENTO = :ATENDIMENTO"
                          " AND I.%1 = X.%1)")
               .arg(chave);
    achado = valor(sql, {{"CODIGO", codigo.asFloat()}, {"ATENDIMENTO", atendimento.asFloat()}});
  } else
    achado = valor(sql, {{"CODIGO", codigo.asFloat()}});
  // A row whose DESCRICAO is null ends here too, since valor returns null for both cases.
  if (achado.isNull()) {
    aviso(t(mensagem));
    TCampoCodigo::Foca(edit);
    Abort();
  }
  texto.setValue(achado);
}

// Needs no service type, and a 0 is cleared together with its description.
void TF_Entidade2_Cliente::edtTamanhoExit() {
  exitCodigoComercial(edtTamanho, "ID_CLIENTE_TAMANHO", "DESCRICAO_CLIENTE_TAMANHO", "ZORDA_FIN.CLIENTE_TAMANHO",
                      "Tamanho Cliente não Cadastrado!", false, false);
}
// Demands a service type, and its message names it because the code is valid only within that
// type's items.
void TF_Entidade2_Cliente::edtMetragemExit() {
  exitCodigoComercial(edtMetragem, "ID_CLIENTE_METRAGEM", "DESCRICAO_CLIENTE_METRAGEM", "ZORDA_FIN.CLIENTE_METRAGEM",
                      "Metragem Cliente não Cadastrada para este Tipo de Atendimento!", true, false);
}
void TF_Entidade2_Cliente::edtFuncionariosExit() {
  exitCodigoComercial(edtFuncionarios, "ID_CLIENTE_FUNCIONARIOS", "DESCRICAO_CLIENTE_FUNCIONARIO", "ZORDA_FIN.CLIENTE_FUNCIONARIOS",
                      "Funcionário Cliente não Cadastrado!", true, false);
}
// The description goes into the row's NIVEL, though the table's own column is DESCRICAO like the
// others.
void TF_Entidade2_Cliente::edtNivelExit() {
  exitCodigoComercial(edtNivel, "ID_CLIENTE_NIVEIS", "NIVEL", "ZORDA_FIN.CLIENTE_NIVEIS", "Níveis Cliente não Cadastrado!", true, false);
}
// The one code that keeps a typed 0, through the last argument.
void TF_Entidade2_Cliente::edtPublicoExit() {
  exitCodigoComercial(edtPublico, "ID_PUBLICO_VENDAS", "DESCRICAO_PUBLICO_VENDAS", "ZORDA_VEN.PUBLICO_VENDAS",
                      "Publico Vendas não Cadastrado!", false, true);
}

void TF_Entidade2_Cliente::edtRotaExit() {
  edtRota->UpdateRecord();
  // Unlike the commercial codes, leaving the route doesn't put the customer into edit; over a
  // browsed record nothing is looked up.
  if (!editando())
    return;
  const auto& rota = qryCliente.fieldByName(QStringLiteral("ID_CIDADE_REGIAO"));
  auto& texto = qryCliente.fieldByName(QStringLiteral("DESCRICAO_CIDADE_REGIAO"));
  if (vazioOuZero(rota)) {
    texto.clear();
    return;
  }
  // Builds the text shown beside the code, for example "Santos - SP - Km Rota 70". Both joins must
  // match, so a route without its city counts as not found.
  const QVariant achado = valor(QStringLiteral("SELECT /*PRG#4358*/ CD.DESCRICAO || ' - ' || CD.UF || ' - ' || 'Km Rota ' || CR.KM_ROTA"
                                               " FROM ZORDA_FIN.CIDADE_REGIAO CR JOIN ZORDA_FIN.CIDADE CD ON CD.ID_CIDADE = CR.ID_CIDADE"
                                               " WHERE CR.ID_CIDADE_REGIAO = :ID"),
                                {{"ID", rota.asFloat()}});
  if (!achado.isNull()) {
    texto.setValue(achado);
    return;
  }
  // An unknown route only warns: the description goes, the code stays and no Abort holds the user
  // back.
  texto.clear();
  aviso(t("ATENÇÃO! Rota não localizado, por favor verifique!"));
}

void TF_Entidade2_Cliente::dbeJanelaEntregaExit() {
  edtJanelaEntrega->UpdateRecord();
  // As with the route, a browsed record is left alone.
  if (!editando())
    return;
  const auto& janela = qryCliente.fieldByName(QStringLiteral("ID_JANELA_ENTREGA"));
  auto& texto = qryCliente.fieldByName(QStringLiteral("DESCRICAO_JANELA_ENTREGA"));
  if (janela.isNull()) {
    texto.clear();
    return;
  }
  // Only an active window has a description. For an inactive or unknown one valor returns null,
  // which empties the text without a message; a null ATIVO counts as inactive.
  texto.setValue(valor(QStringLiteral("SELECT /*PRG#4358*/ DESCRICAO FROM ZORDA_VEN.JANELA_ENTREGA WHERE ID_JANELA_ENTREGA = :ID"
                                      " AND NVL(ATIVO, 0) = 1"),
                       {{"ID", janela.value()}}));
}

}  // namespace zorda::entities
