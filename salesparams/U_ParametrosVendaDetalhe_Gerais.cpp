// The parameter editor's Parâmetros Gerais and Estoque tabs, and the control factories every tab
// builds its controls with.

#include "platform/data/dataerror.h"
#include "platform/ui/messages.h"
#include "salesparams/U_Global_Library.h"
#include "salesparams/U_ParametrosVenda.h"
#include "salesparams/U_ParametrosVendaDetalhe.h"
#include "salesparams/U_ParametrosVendaDetalhe_sql.h"
#include "salesparams/U_ZORDA7.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::salesparams {

using zorda::data::DataSet;
using zorda::data::DataSetState;
using zorda::data::DataSource;

namespace {

// Adds a control to its container's layout.
void poe(QWidget* w) {
  // Placement depends on the container already having a layout. Without one the control keeps its
  // parent but joins no layout, so callers create the layout before they call a factory.
  if (QWidget* pai = w->parentWidget(); pai && pai->layout())
    pai->layout()->addWidget(w);
}

}  // namespace

// ------------------------------------------------------------------ factories

QHBoxLayout* TF_ParametrosVendaDetalhe::fila(QWidget* pai) {
  // The row is a widget of its own with a horizontal layout. Callers get the layout back and reach
  // the widget through parentWidget(), then pass that widget as the parent of further controls,
  // which poe lines up from left to right.
  auto* w = new QWidget(pai);
  auto* l = new QHBoxLayout(w);
  l->setContentsMargins(0, 0, 0, 0);
  // The row joins the container below whatever is there already, so the order of calls is the
  // order on the screen.
  if (pai->layout())
    pai->layout()->addWidget(w);
  return l;
}

// Puts a stretch after the last control, which keeps the controls together at the top. It belongs
// after everything else has been added, and a container whose layout is not vertical, or that has
// none, is left as it is.
void TF_ParametrosVendaDetalhe::fecha(QWidget* pai) {
  if (auto* l = dynamic_cast<QVBoxLayout*>(pai->layout()))
    l->addStretch(1);
}

// Builds one line with label, code, search button and name. The edit and the button are handed
// back through the reference parameters, so the members passed in are set on return and can go on
// to declaraCampo. The caption is read as UTF-8 because it may carry accents, while object and
// column names are plain Latin-1.
void TF_ParametrosVendaDetalhe::codigoComNome(QWidget* pai, const char* rotulo, const char* nomeEdit, const char* coluna, const char* nomeBotao,
                                              const char* descricao, DataSource* ds, TDBEdit*& edit, TSpeedButton*& b) {
  QHBoxLayout* l = fila(pai);
  QWidget* w = l->parentWidget();
  // The label is added by hand. The edit, button and name that follow place themselves, because w
  // already has the layout made by fila.
  l->addWidget(new TLabel(this, w, QString(), QString::fromUtf8(rotulo)));
  edit = edita(w, QLatin1String(nomeEdit), QLatin1String(coluna), ds);
  b = botao(w, QLatin1String(nomeBotao));
  nome(w, QLatin1String(descricao), ds);
  l->addStretch(1);
}

// An empty name is replaced by one made from the column: UTILIZA_PESO_MINIMO gives
// chk_UTILIZA_PESO_MINIMO. A null data source leaves the box with its column set but bound to
// nothing.
TDBCheckBox* TF_ParametrosVendaDetalhe::caixa(QWidget* pai, const QString& nome, const QString& coluna, const QString& titulo,
                                              DataSource* ds) {
  auto* c = new TDBCheckBox(this, pai, nome.isEmpty() ? QStringLiteral("chk_") + coluna : nome, titulo);
  // The column holds the text 1 or 0. Code that writes such a column itself, as
  // ckbUtilizaEstoqueReservadoClick does, has to use the same two values.
  c->ValueChecked = QStringLiteral("1");
  c->ValueUnchecked = QStringLiteral("0");
  c->setDataField(coluna);
  if (ds)
    c->setDataSource(ds);
  // The key is stored in upper case and CheckBox converts its argument the same way, so a lookup
  // does not depend on how the column was typed.
  caixas_.insert(coluna.toUpper(), c);
  poe(c);
  return c;
}

TDBEdit* TF_ParametrosVendaDetalhe::edita(QWidget* pai, const QString& nome, const QString& coluna, DataSource* ds) {
  auto* e = new TDBEdit(this, pai, nome);
  e->setDataField(coluna);
  if (ds)
    e->setDataSource(ds);
  poe(e);
  return e;
}

// Captions and stored values are parallel lists matched by position, so they need the same length
// and order. With captions Produto, Setor Venda, Região de Venda and values P, S, R, choosing the
// second caption stores S, and a row holding R shows the third.
TDBRadioGroup* TF_ParametrosVendaDetalhe::grupo(QWidget* pai, const QString& nome, const QString& coluna, const QString& titulo,
                                                const QStringList& itens, const QStringList& valores, DataSource* ds) {
  auto* g = new TDBRadioGroup(this, pai, nome.isEmpty() ? QStringLiteral("rg_") + coluna : nome, titulo);
  // Values and captions are filled in before the data source is attached, so the group is complete
  // by the time it can receive a row's value.
  g->Values = valores;
  g->setItems(itens);
  g->setDataField(coluna);
  if (ds)
    g->setDataSource(ds);
  poe(g);
  return g;
}

// Shows a column as text beside its code. The object name is built from the column, as in
// txt_DESC_TABELA_PRECO.
TDBText* TF_ParametrosVendaDetalhe::nome(QWidget* pai, const QString& coluna, DataSource* ds) {
  auto* t = new TDBText(this, pai, QStringLiteral("txt_") + coluna);
  t->setDataField(coluna);
  if (ds)
    t->setDataSource(ds);
  // Names in bold navy.
  t->setStyleSheet(QStringLiteral("QLabel { color: #000080; font-weight: bold; }"));
  poe(t);
  return t;
}

TSpeedButton* TF_ParametrosVendaDetalhe::botao(QWidget* pai, const QString& nome, const QString& titulo) {
  auto* b = new TSpeedButton(this, pai, nome);
  b->setText(titulo);
  poe(b);
  return b;
}

// Registers a code field and returns the entry held in camposCodigo_, not a copy. Callers finish
// it through that reference, setting Tabela, Verifica, SqlDaLinha and the like after Liga() has
// already run, so those settings cannot be relied on inside Liga().
TCampoCodigoXE& TF_ParametrosVendaDetalhe::declaraCampo(TDBEdit* edit, TSpeedButton* b, const QString& descricao, const QString& sql,
                                                        int coluna, int operador) {
  TCampoCodigoXE& c = camposCodigo_.emplace_back();
  // With no list form there is no main table, and the entry is kept with a null dataset.
  c.DataSet = Lista() ? Lista()->MainTable : nullptr;
  // The column is read back from the edit, so the edit must have its data field set before it is
  // declared here. edita does that.
  c.CampoCodigo = edit->DataField();
  c.CampoDescricao = descricao;
  c.Edit = edit;
  c.Botao = b;
  c.Sql = sql;
  c.DefaultField = coluna;
  c.DefaultOperator = operador;
  c.Liga();
  return c;
}

// Registers a time field in the same way as declaraCampo. The mask edit is created by the caller
// and put into its parent's layout here, so the caller should not add it a second time.
TCampoHoraXE& TF_ParametrosVendaDetalhe::declaraHora(TMaskEdit* edit, const QString& coluna, const QString& texto) {
  TCampoHoraXE& h = camposHora_.emplace_back();
  h.DataSet = Lista() ? Lista()->MainTable : nullptr;
  h.CampoHora = coluna;
  h.CampoTexto = texto;
  h.Edit = edit;
  h.Liga();
  poe(edit);
  return h;
}

// Carries a change in a time's text column over to the mask edit. A call without a field, or
// before an editor is attached, does nothing.
void TF_ParametrosVendaDetalhe::LigacaoHoras::recordChanged(zorda::data::Field* f) {
  if (!f || !editor)
    return;
  // Column names are compared without regard to case, and entries with no text column are skipped.
  // The edit takes the first five characters, so 08:30:00 is shown as 08:30, and a null field
  // empties it.
  for (TCampoHoraXE& h : editor->camposHora_)
    if (!h.CampoTexto.isEmpty() && h.CampoTexto.compare(f->fieldName(), Qt::CaseInsensitive) == 0)
      h.Edit->setText(f->isNull() ? QString() : f->asString().left(5));
}

void TF_ParametrosVendaDetalhe::mostraHoras() {
  for (TCampoHoraXE& h : camposHora_)
    h.Mostra();
}

// Finds the entry by column name, ignoring case. The first match wins, and the pointer refers to
// the stored entry, so changes made through it are lasting. The result is null for a column never
// passed through declaraCampo, and callers must test for that.
TCampoCodigoXE* TF_ParametrosVendaDetalhe::CampoCodigo(const QString& coluna) {
  for (TCampoCodigoXE& c : camposCodigo_)
    if (c.CampoCodigo.compare(coluna, Qt::CaseInsensitive) == 0)
      return &c;
  return nullptr;
}

// Matches the control itself, not its name or column, and gives null for an edit that was never
// declared.
TCampoHoraXE* TF_ParametrosVendaDetalhe::CampoHora(const TMaskEdit* edit) {
  for (TCampoHoraXE& h : camposHora_)
    if (h.Edit == edit)
      return &h;
  return nullptr;
}

// Gives null when caixa built no box for the column.
TDBCheckBox* TF_ParametrosVendaDetalhe::CheckBox(const QString& coluna) const { return caixas_.value(coluna.toUpper()); }

// A row without a company counts as company 0, so the permission queries can still be given a
// numeric parameter.
double TF_ParametrosVendaDetalhe::empresaDaLinha() const {
  const zorda::data::Field& f = linha().fieldByName(QStringLiteral("CODIGO_EMPRESA"));
  return f.isNull() ? 0 : f.asFloat();
}

// The conversion to a whole number keeps the text in plain digits. Formatted directly as a double,
// 1234567 would come out as 1.23457e+06, which is no use as a company code in the statements built
// from this text. A null company gives 0.
QString TF_ParametrosVendaDetalhe::empresaTexto() const { return QString::number(qint64(empresaDaLinha())); }

// Closing first forces the statement to run again. For queries with a beforeOpen handler this also
// binds the company of the current row anew.
void TF_ParametrosVendaDetalhe::reabre(zorda::data::Query& q) {
  q.close();
  q.open();
}

// Lets the user pick a name from the search window and stores it at once in the given list. The
// query must be open, and its table must have a USUARIO column.
void TF_ParametrosVendaDetalhe::adicionaUsuario(zorda::data::Query& q, const QString& sql) {
  // A null or invalid result means nothing was chosen, and the list stays untouched.
  const QVariant usuario = F_PesquisaGlobalXE->Open(sql, 1, 1, 1, pgWordSearch);
  if (usuario.isNull() || !usuario.isValid())
    return;
  // For the permission lists set up in montaAbaGerais, append runs afterInsert, which fills in the
  // key and the company. That is why the user is the one field set here.
  q.append();
  q.fieldByName(QStringLiteral("USUARIO")).setValue(usuario);
  // These queries cache their updates, so the order matters: post puts the row in the cache,
  // applyUpdates sends it to the database, and commitUpdates then clears the pending changes. The
  // reopening shows the list as stored.
  q.post();
  q.applyUpdates();
  q.commitUpdates();
  reabre(q);
}

// Window colour when enabled, button face when not.
void corDeEdicao(QWidget* w, bool habilitado) {
  w->setEnabled(habilitado);
  // Works on a copy of the palette and changes the Base colour alone, so the control's other
  // colours survive.
  QPalette p = w->palette();
  p.setColor(QPalette::Base, habilitado ? QColor(Qt::white) : QColor(0xF0, 0xF0, 0xF0));
  w->setPalette(p);
}

// ------------------------------------------------------------------ Parâmetros Gerais

void TF_ParametrosVendaDetalhe::montaAbaGerais(DataSource* ds) {
  // A widget can hold one layout, and Qt refuses a second while the first is there, so any
  // existing one is deleted first. The steps after it also have an order: controls, then the code
  // fields that refer to them, then queries and button handlers.
  delete TabSheet2->layout();
  auto* aba = new QVBoxLayout(TabSheet2);
  {
    QHBoxLayout* l = fila(TabSheet2);
    Label4 = new TLabel(this, TabSheet2, QStringLiteral("Label4"), QStringLiteral("Limite Troca"));
    l->addWidget(Label4);
    // Built without edita on purpose of placement: with TabSheet2 as parent, edita would put the
    // edit straight into the tab's layout. Adding it to l instead moves it into the row widget,
    // between its label and the percent sign.
    DBEdit4 = new TDBEdit(this, TabSheet2, QStringLiteral("DBEdit4"));
    DBEdit4->setDataField(QStringLiteral("PERCENTUAL_LIMITE_TROCA"));
    if (ds)
      DBEdit4->setDataSource(ds);
    l->addWidget(DBEdit4);
    l->addWidget(new QLabel(QStringLiteral("%")));
    l->addStretch(1);
  }
  // The description column named here has to be the same one given to declaraCampo for this edit
  // further down, since the label beside the code shows that column.
  codigoComNome(TabSheet2, "Transportadora", "DBEdit5", "SEQUENCIAL_TRANSPORTADORA", "SpeedButton1", "RAZAO_SOCIAL_TRANSPORTADORA", ds, DBEdit5,
         SpeedButton1);
  codigoComNome(TabSheet2, "Almoxarifado Padrão Venda", "DBEdit9", "ALMOXARIFADO_PADRAO", "b_almoxarifado", "DESCRICAO_ALMOXARIFADO", ds, DBEdit9,
         b_almoxarifado);
  codigoComNome(TabSheet2, "Tabela de Preço do Estoque", "DBEdit46", "NUMERO_TABELA", "SpeedButton24", "DESC_TABELA_PRECO", ds, DBEdit46,
         SpeedButton24);
  DBRG_AlteraComissao = grupo(TabSheet2, QStringLiteral("DBRG_AlteraComissao"), QStringLiteral("ALTERA_COMISSAO_ITEM_PEDIDO"),
                              QStringLiteral("Alteração da comissão no item do Pedido"), {QStringLiteral("Sim"), QStringLiteral("Não")},
                              {QStringLiteral("1"), QStringLiteral("0")}, ds);
  DBRG_CondicaoDesconto = grupo(TabSheet2, QStringLiteral("DBRG_CondicaoDesconto"), QStringLiteral("CONDICAO_DESCONTO"),
                                QStringLiteral("Condição Desconto"), {QStringLiteral("Detalhado"), QStringLiteral("Por Cliente")},
                                {QStringLiteral("D"), QStringLiteral("C")}, ds);
  struct Caixa {
    const char* coluna;
    const char* titulo;
  };
  // These boxes get no member of their own. Their names come from the column, and other code
  // reaches them through CheckBox with the column name.
  for (const Caixa& c : {Caixa{"PEDIDO_TROCA_ROMANEIO", "Disponibilizar Pedidos de Troca no Romaneio"},
                         Caixa{"UTILIZA_PESO_MINIMO", "Verifica Peso Mínimo na Expedição"},
                         Caixa{"UTILIZA_CUSTO_TABELA", "Utiliza Custo da Tabela de Preço"},
                         Caixa{"EXIBE_OBS_DO_CLIENTE_PEDIDO", "Exibir Observações do Cliente na Digitação do Pedido"},
                         Caixa{"DESCONTO_ABATIMENTO_BOLETO", "Imprime Desconto/Abatimento nos Boletos Bancários"},
                         Caixa{"ATUALIZA_PRECO_MARGEM_COMISSAO", "Atualizar Preço da Tabela"},
                         Caixa{"BLOQUEIO_TABELA_PRECO", "Bloqueia Tabela de Preço na Alteração"}})
    caixa(TabSheet2, QString(), QLatin1String(c.coluna), QString::fromUtf8(c.titulo), ds);
  DBCHK_UtilizaContaCorrente = caixa(TabSheet2, QStringLiteral("DBCHK_UtilizaContaCorrente"), QStringLiteral("UTILIZA_CONTA_CORRENTE_ACORDO"),
                                     QStringLiteral("Utiliza Conta Corrente de Acordo Comercial"), ds);
  caixa(TabSheet2, QString(), QStringLiteral("OBRIGA_INF_HORARIO_RECEBIMENTO"),
        QStringLiteral("Obrigatório informar Horário Recebimento nas Preferências do Cliente"), ds);
  {
    QHBoxLayout* l = fila(TabSheet2);
    // Passing w as the parent is what keeps the box and the day count on one line. With TabSheet2
    // as parent, each would get a line of its own.
    QWidget* w = l->parentWidget();
    DBCHK_LimitarDias = caixa(w, QStringLiteral("DBCHK_LimitarDias"), QStringLiteral("LIMITA_DATA_ROMANEIO"),
                              QStringLiteral("Limitar Data do Romaneio até"), ds);
    DBEDT_DiasLimiteRomaneio = edita(w, QStringLiteral("DBEDT_DiasLimiteRomaneio"), QStringLiteral("DIAS_DATA_ROMANEIO"), ds);
    l->addWidget(new TLabel(this, w, QString(), QStringLiteral("Dias")));
    l->addStretch(1);
  }
  chkControleLogsEtiquetas = caixa(TabSheet2, QStringLiteral("chkControleLogsEtiquetas"), QStringLiteral("ATIVA_CONTROLE_LOG_ETIQUETA"),
                                   QStringLiteral("Ativar Controle de Log de Leitura de Etiquetas"), ds);

  PGC_Bottom = new TPageControl(this, TabSheet2, QStringLiteral("PGC_Bottom"));
  // The stretch factor gives the page control the remaining height, so this tab needs no closing
  // stretch.
  aba->addWidget(PGC_Bottom, 1);
  TBS_Transferencia = new TTabSheet(this, PGC_Bottom, QStringLiteral("TBS_Transferencia"), QStringLiteral("Transferência"));
  TBS_PreCad = new TTabSheet(this, PGC_Bottom, QStringLiteral("TBS_PreCad"), QStringLiteral("Pré-Cadastro de Cliente"));
  TBS_Permissoes = new TTabSheet(this, PGC_Bottom, QStringLiteral("TBS_Permissoes"), QStringLiteral("Permissões"));
  // The page needs its layout before the first codigoComNome, because fila adds a row only to a
  // container that already has one.
  new QVBoxLayout(TBS_Transferencia);
  codigoComNome(TBS_Transferencia, "Categoria Saída", "DBEdit57", "CATEGORIA_TRANSFERENCIA", "SpeedButton27", "DESC_CATEGORIA_TRANSF", ds, DBEdit57,
         SpeedButton27);
  codigoComNome(TBS_Transferencia, "Categoria Entrada", "DBEdit10", "CATEGORIA_ENTRADA", "b_CategoriaEntrada", "DESCRICAO_CATEGORIA_ENTRADA", ds,
         DBEdit10, b_CategoriaEntrada);
  codigoComNome(TBS_Transferencia, "Transportadora ", "DBEdit16", "TRANSPORTADORA_TRANSFERENCIA", "SpeedButton11", "DESC_TRANSPORTADORA_TRANSF", ds,
         DBEdit16, SpeedButton11);
  static_cast<QVBoxLayout*>(TBS_Transferencia->layout())->addStretch(1);
  new QVBoxLayout(TBS_PreCad);
  chkInformacoesObrigatoriasPrecadastro =
      caixa(TBS_PreCad, QStringLiteral("chkInformacoesObrigatoriasPrecadastro"), QStringLiteral("OBRIG_INF_ADIC_PRE_CADASTRO"),
            QStringLiteral("Informações Comerciais Obrigatórias no Pré Cadastro de Cliente"), ds);
  CHK_EmailObrigatorio = caixa(TBS_PreCad, QStringLiteral("CHK_EmailObrigatorio"), QStringLiteral("OBRIGA_EMAIL_PRECADASTRO"),
                               QStringLiteral("Cadastro do e-mail de Faturamento Obrigatório"), ds);
  static_cast<QVBoxLayout*>(TBS_PreCad->layout())->addStretch(1);
  auto* permissoes = new QVBoxLayout(TBS_Permissoes);
  // Builds one permission group: Adiciona and Exclui buttons above a list of users. The created
  // controls are returned through the reference parameters, so each call fills its own four
  // members.
  auto grade = [&](const char* nomeGrupo, const char* titulo, const char* nomeGrade, const char* nomeAdd, const char* nomeExc,
                   DataSource& fonte, TGroupBox*& g, TcxGridDBTableView*& grid, TSpeedButton*& add, TSpeedButton*& exc) {
    g = new TGroupBox(this, TBS_Permissoes, QLatin1String(nomeGrupo), QString::fromUtf8(titulo));
    auto* l = new QVBoxLayout(g);
    QHBoxLayout* b = fila(g);
    add = botao(b->parentWidget(), QLatin1String(nomeAdd), QStringLiteral("Adiciona"));
    exc = botao(b->parentWidget(), QLatin1String(nomeExc), QStringLiteral("Exclui"));
    b->addStretch(1);
    grid = new TcxGridDBTableView(this, g, QLatin1String(nomeGrade));
    // Users are not typed into the grid. Rows are added and removed by the two buttons, whose
    // handlers also save the change.
    grid->ReadOnly = true;
    grid->setColumns({readOnlyColumn("USUARIO", "Usuário", 200)});
    grid->setDataSource(&fonte);
    l->addWidget(grid, 1);
    permissoes->addWidget(g);
  };
  grade("GBX_RemocaoPedidos", "Remoção Pedidos Romaneio", "CXG_RemocaoPedido", "B_AddUserRemovePedido", "B_ExcluiUserRemovePedido",
        DS_RemocaoPedido, GBX_RemocaoPedidos, CXG_RemocaoPedido, B_AddUserRemovePedido, B_ExcluiUserRemovePedido);
  grade("GBX_CancelRomaneio", "Cancelamento de Romaneio", "CXG_CancelamentoRomaneio", "B_AddUserCancelRomaneio",
        "B_ExcluiUserCancelRomaneio", DS_CancelamentoRomaneio, GBX_CancelRomaneio, CXG_CancelamentoRomaneio, B_AddUserCancelRomaneio,
        B_ExcluiUserCancelRomaneio);

  // The code fields. A carrier is named from its row; a found one must have an active entity.
  auto transportadora = [&](TDBEdit* edit, TSpeedButton* b, const char* descricao, const QString& consulta, const QString& inativa) {
    // Both carrier fields share this set-up and differ in their controls, description column,
    // search statement and warning text.
    TCampoCodigoXE& c = declaraCampo(edit, b, QLatin1String(descricao), consulta, 2, 1);
    c.Tabela = QStringLiteral("ZORDA_VEN.transportadora");
    c.ColunaDescricao = QStringLiteral("Razao_social");
    c.ColunaChave = QStringLiteral("Sequencial_Transportadora");
    // The warning text is captured by value because the check runs long after this method has
    // returned. A reference to the parameter would then be dangling.
    c.Verifica = [inativa](const QVariant& codigo) {
      // Goes from the carrier code to its entity, then asks whether that entity is active. A
      // result of 0 returns the warning, and an empty string lets the code through. A carrier
      // without an entity is checked as entity 0.
      const QVariant entidade = RetornaValor(QStringLiteral("ZORDA_VEN.transportadora"), QStringLiteral("id_entidade"),
                                             QStringLiteral("Sequencial_Transportadora"), QString(), codigo);
      return EntidadeAtiva(entidade.toDouble()) == 0 ? inativa : QString();
    };
  };
  transportadora(DBEdit5, SpeedButton1, "RAZAO_SOCIAL_TRANSPORTADORA", sql::kTransportadoras,
                 QStringLiteral("Atenção! Essa Transportadora (Guia Parametros Gerais) encontra-se inativada no Sistema. Verificar o Cadastro "
                                "de Entidades! "));
  transportadora(DBEdit16, SpeedButton11, "DESC_TRANSPORTADORA_TRANSF", sql::kTransportadorasTransferencia,
                 QStringLiteral("Atenção! Essa Transportadora (Guia Parametros Gerais / Transferencia) encontra-se inativada no Sistema. "
                                "Verificar o Cadastro de Entidades! "));
  {
    TCampoCodigoXE& c = declaraCampo(DBEdit9, b_almoxarifado, QStringLiteral("DESCRICAO_ALMOXARIFADO"), QString(), 2, 1);
    // The fixed statement is left empty and the text is built on demand, since it depends on the
    // company of the current row. Built once here, it would stay tied to whichever company was
    // loaded at that moment.
    c.SqlDaLinha = [this] { return sql::almoxarifados(empresaTexto()); };
    c.Tabela = QStringLiteral("zorda_mat.v_almoxarifado");
    c.ColunaDescricao = QStringLiteral("Nome");
    c.ColunaChave = QStringLiteral("Codigo_Almoxarifado");
    c.Mensagem = QStringLiteral("Atenção! Almoxarifado não cadastrado ou inativo no sistema! ");
    c.TipoMensagem = TMsgDlgType::mtError;
  }
  {
    TCampoCodigoXE& c = declaraCampo(DBEdit46, SpeedButton24, QStringLiteral("DESC_TABELA_PRECO"), QString(), 2, 1);
    c.SqlDaLinha = [this] { return sql::tabelasPreco(empresaTexto()); };
    // The number alone finds the table (of any company); its key goes to TABELA_PRECO_ESTOQUE.
    c.Descricao = [this](const QVariant& numero) {
      // Besides returning the description, this callback changes the row, so calling it is not a
      // mere lookup.
      const QString texto = numero.toString();
      zorda::data::Query& row = linha();
      const QVariant chave = RetornaValor(QStringLiteral("ZORDA_VEN.tabela_preco"), QStringLiteral("SEQUENCIAL_TABELA_PRECO"),
                                          QStringLiteral("numero_tabela"), QString(), texto);
      // A number with no table clears the key. Otherwise the row would keep the key of the table
      // entered before, next to a number that does not match it.
      row.fieldByName(QStringLiteral("TABELA_PRECO_ESTOQUE")).setValue(chave.isNull() || chave.toString().isEmpty() ? QVariant() : chave);
      return RetornaValor(QStringLiteral("ZORDA_VEN.tabela_preco"), QStringLiteral("descricao"), QStringLiteral("numero_tabela"), QString(),
                          texto);
    };
  }
  {
    TCampoCodigoXE& c = declaraCampo(DBEdit57, SpeedButton27, QStringLiteral("DESC_CATEGORIA_TRANSF"), sql::kCategoriasTransferencia, 2, 2);
    c.Tabela = QStringLiteral("ZORDA_VEN.CATEGORIA_PEDIDO");
    c.ColunaDescricao = QStringLiteral("DESCRICAO");
    c.ColunaChave = QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO");
    // Restricts the lookup by code to active categories, so an inactive one is treated as not
    // found.
    c.Condicao = QStringLiteral("ativa = 1");
  }
  {
    TCampoCodigoXE& c =
        declaraCampo(DBEdit10, b_CategoriaEntrada, QStringLiteral("DESCRICAO_CATEGORIA_ENTRADA"), sql::kCategoriasEntrada, 2, 1);
    c.Tabela = QStringLiteral("ZORDA_MAT.categoria_nota_entrada");
    c.ColunaDescricao = QStringLiteral("Descricao");
    c.ColunaChave = QStringLiteral("Sequencial_Categoria_Entrada");
  }

  // The load-date limit follows its check box, also as the row's value is loaded.
  QObject::connect(DBCHK_LimitarDias, &QCheckBox::toggled, DBCHK_LimitarDias, [this](bool) { DBCHK_LimitarDiasClick(DBCHK_LimitarDias); });
  // toggled fires on a change of state only. A box that starts clear and then loads 0 gives no
  // signal, so this first call is what greys the day count in that case.
  DBCHK_LimitarDiasClick(DBCHK_LimitarDias);

  // The permission lists.
  zorda::data::Connection* conexao = Global_Library ? &Global_Library->DBXConnection : nullptr;
  // Describes one permission list for the loop below. Inside this method the name now hides the
  // Lista() method, so a call to that method has to come before this point or be qualified.
  struct Lista {
    zorda::data::Query& q;
    const char* nome;
    const QString& sql;
    const char* tabela;
    const char* chave;
    const char* sequencia;
  };
  for (const Lista& l : {Lista{Q_RemocaoPedido, "Q_RemocaoPedido", sql::kRemocaoPedido, "ZORDA_VEN.PERMISSAO_REMOVER_PEDIDO_ROM",
                               "ID_PERMISSAO_REMOV_PEDIDO_ROM", "ZORDA_VEN.SQ_PERMISSAO_REMOV_PEDIDO_ROM"},
                         Lista{Q_CancelamentoRomaneio, "Q_CancelamentoRomaneio", sql::kCancelamentoRomaneio,
                               "ZORDA_VEN.PERMISSAO_CANCELAR_ROMANEIO", "ID_PERMISSAO_CANCELAR_ROMANEIO",
                               "ZORDA_VEN.SQ_PERMISSAO_CANCELAR_ROMANEIO"}}) {
    // The handlers capture this pointer to the member query and the two string copies below. The
    // loop variable l belongs to a temporary list and no longer exists when they run.
    zorda::data::Query* q = &l.q;
    q->name = QLatin1String(l.nome);
    q->setConnection(conexao);
    q->sql().setText(l.sql);
    // Changes wait in the cache until applyUpdates and commitUpdates are called, which
    // adicionaUsuario and excluiUsuario do right after each change.
    q->setCachedUpdates(true);
    q->setUpdateTableName(QLatin1String(l.tabela));
    const QString chave = QLatin1String(l.chave);
    const QString sequencia = QLatin1String(l.sequencia);
    // The company is bound at each opening, not once here, so reopening the list after a move to
    // another row shows that row's users.
    q->beforeOpen = [this, q](DataSet&) { q->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresaDaLinha()); };
    q->afterOpen = [chave](DataSet& d) { SetFlagKey(d, {chave}); };
    // Completes a new row with the next number of the list's sequence and the company of the
    // current row. adicionaUsuario relies on this and supplies just the user.
    q->afterInsert = [this, chave, sequencia](DataSet& d) {
      d.fieldByName(chave).setAsFloat(ProximoSequencial(sequencia));
      d.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresaDaLinha());
    };
  }
  B_AddUserRemovePedido->OnClick = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::btnAddUsuarioRecep);
  B_ExcluiUserRemovePedido->OnClick =
      bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::B_ExcluiUserRemovePedidoClick);
  B_AddUserCancelRomaneio->OnClick = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::B_AddUserCancelRomaneioClick);
  B_ExcluiUserCancelRomaneio->OnClick =
      bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::B_ExcluiUserCancelRomaneioClick);
}

// Enables or greys the day count from the box's present state. The sender is ignored, which lets
// the signal connection and the set-up code call it as well.
void TF_ParametrosVendaDetalhe::DBCHK_LimitarDiasClick(TComponent*) { corDeEdicao(DBEDT_DiasLimiteRomaneio, DBCHK_LimitarDias->isChecked()); }

namespace {

// Deletes the grid's current user at once after the question; nothing for an empty grid.
void excluiUsuario(zorda::data::Query& q, const QString& chave) {
  // The tests run from left to right, so the field is read only when the query is open and has a
  // row. The key column serves as a test for a real row; the record deleted is the current one.
  if (!q.isActive() || q.isEmpty() || q.fieldByName(chave).isNull())
    return;
  // Any answer other than Yes ends in abortSilently, which has to leave the routine by itself, as
  // the deletion below is not in an else branch.
  if (MessageDlg(QStringLiteral("Deseja excluir registro?"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    zorda::data::abortSilently();
  // The deletion goes through the same cache as an insertion: it is applied, then cleared from the
  // pending changes, and the list is read again.
  q.deleteRecord();
  q.applyUpdates();
  q.commitUpdates();
  q.close();
  q.open();
}

}  // namespace

// Despite its name, this is the Adiciona button of the order removal list. The search is built for
// the current row's company.
void TF_ParametrosVendaDetalhe::btnAddUsuarioRecep(TComponent*) {
  adicionaUsuario(Q_RemocaoPedido, sql::usuariosRemocaoPedido(empresaTexto()));
}

void TF_ParametrosVendaDetalhe::B_ExcluiUserRemovePedidoClick(TComponent*) {
  excluiUsuario(Q_RemocaoPedido, QStringLiteral("ID_PERMISSAO_REMOV_PEDIDO_ROM"));
}

void TF_ParametrosVendaDetalhe::B_AddUserCancelRomaneioClick(TComponent*) {
  adicionaUsuario(Q_CancelamentoRomaneio, sql::usuariosCancelamentoRomaneio(empresaTexto()));
}

void TF_ParametrosVendaDetalhe::B_ExcluiUserCancelRomaneioClick(TComponent*) {
  excluiUsuario(Q_CancelamentoRomaneio, QStringLiteral("ID_PERMISSAO_CANCELAR_ROMANEIO"));
}

// ------------------------------------------------------------------ Estoque

void TF_ParametrosVendaDetalhe::montaAbaEstoque(DataSource* ds) {
  // Creates the tab's layout first, as the groups and boxes below place themselves through it.
  // Unlike TabSheet2, this tab is expected to have no layout yet.
  auto* aba = new QVBoxLayout(tabEstoqueCentralizado);
  // The stored value follows the position: Desativado is 0 and Submeter Aprovação, the third
  // choice, is 2. Reordering the captions without the values would change the meaning of saved
  // rows.
  rgOrigem = grupo(tabEstoqueCentralizado, QStringLiteral("rgOrigem"), QStringLiteral("MODO_ESTOQUE_COMERCIAL"),
                   QStringLiteral("Validação Estoque Comercial"),
                   {QStringLiteral("Desativado"), QStringLiteral("Travar no Pedido"), QStringLiteral("Submeter Aprovação"),
                    QStringLiteral("Utilizar Liberação")},
                   {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}, ds);
  ckbUtilizaEstoqueReservado = caixa(tabEstoqueCentralizado, QStringLiteral("ckbUtilizaEstoqueReservado"), QStringLiteral("UTILIZA_ESTOQUE_RESERVADO"),
                                     QStringLiteral("Utiliza Estoque Reservado"), ds);
  // The caption is a negative, so a ticked box, stored as 1, stands for the ban on negative stock,
  // and 0 for no ban.
  DBCheckBoxEstoqueNegativo = caixa(tabEstoqueCentralizado, QStringLiteral("DBCheckBoxEstoqueNegativo"), QStringLiteral("SALDO_ESTOQUE_PEDIDO"),
                                    QStringLiteral("Não permitir incluir itens de pedido com saldo de estoque negativo"), ds);
  GroupBoxCotaEstoque = new TGroupBox(this, tabEstoqueCentralizado, QStringLiteral("GroupBoxCotaEstoque"), QStringLiteral(" Cota de Estoque Comercial "));
  aba->addWidget(GroupBoxCotaEstoque, 1);
  auto* cota = new QVBoxLayout(GroupBoxCotaEstoque);
  pgCotaEstoqueComercial = new TPageControl(this, GroupBoxCotaEstoque, QStringLiteral("pgCotaEstoqueComercial"));
  cota->addWidget(pgCotaEstoqueComercial);
  tabGeral = new TTabSheet(this, pgCotaEstoqueComercial, QStringLiteral("tabGeral"), QStringLiteral("Geral"));
  tabCategoriasHabilitadas =
      new TTabSheet(this, pgCotaEstoqueComercial, QStringLiteral("tabCategoriasHabilitadas"), QStringLiteral("Categorias Habilitadas"));
  new QVBoxLayout(tabGeral);
  rgSegmentarCota = grupo(tabGeral, QStringLiteral("rgSegmentarCota"), QStringLiteral("COTA_ESTOQUE_SEGMENTAR"), QStringLiteral("Segmentar Cota"),
                          {QStringLiteral("Produto"), QStringLiteral("Setor Venda"), QStringLiteral("Região de Venda")},
                          {QStringLiteral("P"), QStringLiteral("S"), QStringLiteral("R")}, ds);
  rgValidarCota = grupo(tabGeral, QStringLiteral("rgValidarCota"), QStringLiteral("TIPO_VALIDACAO_COTA"), QStringLiteral("Validar Cota"),
                        {QStringLiteral("Última Cota Informada"), QStringLiteral("Cota do Dia")}, {QStringLiteral("U"), QStringLiteral("D")}, ds);
  ckbDeduzirPedidosEmCarteiraCotaDia = caixa(tabGeral, QStringLiteral("ckbDeduzirPedidosEmCarteiraCotaDia"), QStringLiteral("DEDUZIR_PED_CARTEIRA_COTA_DIA"),
                                             QStringLiteral("Deduzir Pedidos em Carteia da cota do Dia"), ds);
  {
    QHBoxLayout* l = fila(tabGeral);
    QWidget* w = l->parentWidget();
    l->addWidget(new TLabel(this, w, QString(), QStringLiteral("Quantidade Sob Consulta")));
    edtQtdeConsultaInicial = edita(w, QStringLiteral("edtQtdeConsultaInicial"), QStringLiteral("QTDE_INICIAL_SOB_CONSULTA"), ds);
    l->addWidget(new TLabel(this, w, QString(), QStringLiteral("a")));
    edtQtdeSobConsultaFinal = edita(w, QStringLiteral("edtQtdeSobConsultaFinal"), QStringLiteral("QTDE_FINAL_SOB_CONSULTA"), ds);
    l->addStretch(1);
  }
  ckbDescontarCotaQtdReservada = caixa(tabGeral, QStringLiteral("ckbDescontarCotaQtdReservada"), QStringLiteral("FIFO_DESCONTAR_QTD_RESERVADA"),
                                       QStringLiteral("Descontar da Cota quantidades reservadas em Campanhas"), ds);
  static_cast<QVBoxLayout*>(tabGeral->layout())->addStretch(1);
  auto* categorias = new QVBoxLayout(tabCategoriasHabilitadas);
  pnAcoesGridCH = new TPanel(this, tabCategoriasHabilitadas, QStringLiteral("pnAcoesGridCH"));
  // The panel gets its layout before the buttons are made, so botao places them in it. The panel
  // itself is then added to the page by hand.
  auto* acoes = new QHBoxLayout(pnAcoesGridCH);
  btnAddCH = botao(pnAcoesGridCH, QStringLiteral("btnAddCH"), QStringLiteral("Adiciona"));
  btnDeleteCH = botao(pnAcoesGridCH, QStringLiteral("btnDeleteCH"), QStringLiteral("Exclui"));
  acoes->addStretch(1);
  categorias->addWidget(pnAcoesGridCH);
  gridCategoriasHabilitadas = new TcxGridDBTableView(this, tabCategoriasHabilitadas, QStringLiteral("gridCategoriasHabilitadas"));
  gridCategoriasHabilitadas->ReadOnly = true;
  gridCategoriasHabilitadas->setColumns({readOnlyColumn("CATEGORIA", "Categoria", 80), readOnlyColumn("DESCRICAO", "Descrição", 300)});
  gridCategoriasHabilitadas->setDataSource(&DS_CategoriasHabilitadas);
  categorias->addWidget(gridCategoriasHabilitadas, 1);

  // This query is for display. Its rows are not edited or cached; the buttons change the
  // categories through marcaCota and then reopen it.
  QryCategoriasHabilitadas.name = QStringLiteral("QryCategoriasHabilitadas");
  QryCategoriasHabilitadas.setConnection(Global_Library ? &Global_Library->DBXConnection : nullptr);
  QryCategoriasHabilitadas.sql().setText(sql::kCategoriasHabilitadas);

  // The click handler also writes to the row. Keeping that out of the toggled connection below
  // means that showing a row with this box clear neither starts an edit nor resets its other
  // setting.
  ckbUtilizaEstoqueReservado->OnClick =
      bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::ckbUtilizaEstoqueReservadoClick);
  // Loading the row's value sets the enabling alone.
  QObject::connect(ckbUtilizaEstoqueReservado, &QCheckBox::toggled, ckbUtilizaEstoqueReservado,
                   [this](bool marcado) { DBCheckBoxEstoqueNegativo->setEnabled(marcado); });
  btnAddCH->OnClick = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::btnAddCHClick);
  btnDeleteCH->OnClick = bindHandler<TF_ParametrosVendaDetalhe>(this, &TF_ParametrosVendaDetalhe::btnDeleteCHClick);
}

void TF_ParametrosVendaDetalhe::ckbUtilizaEstoqueReservadoClick(TComponent*) {
  const bool marcado = ckbUtilizaEstoqueReservado->isChecked();
  DBCheckBoxEstoqueNegativo->setEnabled(marcado);
  if (!marcado) {
    // Clearing the box also withdraws the dependent setting, so a disabled box cannot stay ticked.
    // With 1 in SALDO_ESTOQUE_PEDIDO, clearing this box stores 0, and ticking it again enables the
    // other box but does not bring the 1 back.
    zorda::data::Query& row = linha();
    // A row already being edited is left in that state, so changes made to it so far are kept.
    if (!linhaEmEdicao())
      row.edit();
    row.fieldByName(QStringLiteral("SALDO_ESTOQUE_PEDIDO")).setAsString(QStringLiteral("0"));
  }
}

namespace {

// Switches a category's quota mark on or off with a statement run at once, apart from the
// parameter row being edited. Only the category is bound, with no company. Global_Library must
// exist, because its connection is used without a test.
void marcaCota(const QVariant& categoria, bool utiliza) {
  zorda::data::Query q(&Global_Library->DBXConnection);
  q.sql().setLines(sql::cotaCategoria(utiliza));
  q.paramByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).setValue(categoria);
  q.execSql();
}

}  // namespace

void TF_ParametrosVendaDetalhe::btnAddCHClick(TComponent*) {
  // Offers the categories not yet in the quota. Closing the search without a choice changes
  // nothing, though the list is still read again.
  const QVariant categoria = F_PesquisaGlobalXE->Open(sql::kCategoriasForaDaCota, 1, 1, 1, pgWordSearch);
  if (!categoria.isNull() && categoria.isValid())
    marcaCota(categoria, true);
  reabre(QryCategoriasHabilitadas);
}

void TF_ParametrosVendaDetalhe::btnDeleteCHClick(TComponent*) {
  // Exclui does not delete the grid's record. It runs marcaCota with false for the category on the
  // current row, and the category leaves the list when the query is read again.
  if (MessageDlg(QStringLiteral("Deseja excluir registro?"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) == mrYes) {
    const QVariant categoria = QryCategoriasHabilitadas.isActive() && !QryCategoriasHabilitadas.isEmpty()
                                   ? QryCategoriasHabilitadas.fieldByName(QStringLiteral("CATEGORIA")).value()
                                   : QVariant();
    marcaCota(categoria, false);
  }
  // Runs after a No as well, since this handler does not abort the way excluiUsuario does.
  reabre(QryCategoriasHabilitadas);
}

}  // namespace zorda::salesparams
