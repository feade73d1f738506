/*
 * Edits one cost-allocation row of an inbound invoice item: amount, account, asset, cost object,
 * fuel data and work order. The row, the totals and the invoice header belong to the item form, so
 * edits write straight into its dataset through data sources. FormShow reads the configuration and
 * the invoice category, then decides which boxes appear and which edits are locked. Lookup buttons
 * open the global search, store the chosen code and call the same exit handler that checks typed
 * codes. Exit handlers validate against the database, fill in the description, or warn and abort.
 * The account decides how the cost object may be filled.
 */
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/messages.h"
#include "purchasing/inbound/ConsultaNota.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchasing/inbound/U_Nota_Entrada_Detalhe_Novo.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace zorda::purchasing::inbound {

using namespace zorda::framework;
using consulta::abre;
using zorda::data::DataSetState;
using zorda::data::Field;

LibraryGlobal<TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo> F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo;

namespace {

// travaPorDespesa swaps these two style sheets on the same edits. Setting one replaces the other
// whole, so both must name the same properties; one left out of kBranco would not be put back
// after unlocking.
const QString kBranco = QStringLiteral("background-color: white; color: black; font-weight: normal");
const QString kTravado = QStringLiteral("background-color: #f0f0f0; color: navy; font-weight: bold");

// NVL turns unset flags into 0, which FormShow reads as "not asked for". TIPO_OS_APLICACAO_DIRETA
// stays null when unset and then matches neither the "M" nor the "F" case.
constexpr const char* kInformarEquipamento = R"(SELECT /*PRG# 5049*/ NVL(C.INFORMAR_EQUIPAMENTO_ITEM, 0) INFORMAR_EQUIPAMENTO,
  NVL(C.EXIGE_OS_MNT_APLICACAO_DIRETA, 0) EXIGE_OS_MNT_APLICACAO_DIRETA, C.TIPO_OS_APLICACAO_DIRETA
FROM ZORDA_MAT.NOTA_ENTRADA N JOIN ZORDA_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA_ENTRADA = N.SEQUENCIAL_CATEGORIA_ENTRADA
WHERE N.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)";

// The cost object and its description come back only when the account has exactly one linked
// object. MIN then just picks that single row, which keeps the subquery scalar. With no link or
// with two or more, both columns are null and POSSUI_OBJETO_CUSTO carries the count, which
// verifica_conta_contabil and sqlObjetos use to choose their rule.
constexpr const char* kContaContabil = R"(SELECT /*PRG# 5049*/ CC.CODIGO_CONTA_CONTABIL, CC.CONTA, NVL(CC.POSSUI_CENTRO_CUSTO, 0) POSSUI_CENTRO_CUSTO,
  (SELECT COUNT(*) FROM ZORDA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X WHERE X.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) POSSUI_OBJETO_CUSTO,
  CASE WHEN (SELECT COUNT(*) FROM ZORDA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X WHERE X.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) = 1
       THEN (SELECT MIN(X.CODIGO_OBJETO_CUSTO) FROM ZORDA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X WHERE X.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) END CODIGO_OBJETO_CUSTO,
  CASE WHEN (SELECT COUNT(*) FROM ZORDA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X WHERE X.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) = 1
       THEN (SELECT MIN(O.DESCRICAO) FROM ZORDA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X JOIN ZORDA_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = X.CODIGO_OBJETO_CUSTO
              WHERE X.CODIGO_CONTA_CONTABIL = CC.CODIGO_CONTA_CONTABIL) END DESCRICAO
FROM ZORDA_GER.EMPENHO E JOIN ZORDA_FIS.CONTA_CONTABIL CC ON CC.CONTA = E.CODIGO_EMPENHO
WHERE E.CODIGO_EMPENHO = :codigo_empenho
  AND (CC.CODIGO_EMPRESA = :codigo_empresa OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ZORDA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :codigo_empresa)))";

// The row's company and those it is a branch of, its branches and the head company's other branches.
constexpr const char* kEmpresasDoGrupo = R"((SELECT :EMPRESA FROM DUAL
    UNION SELECT F.CODIGO_EMPRESA FROM ZORDA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA
    UNION SELECT F.CODIGO_EMPRESA_FILIAL FROM ZORDA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA = :EMPRESA
    UNION SELECT F2.CODIGO_EMPRESA_FILIAL FROM ZORDA_FIS.FILIAL F JOIN ZORDA_FIS.FILIAL F2 ON F2.CODIGO_EMPRESA = F.CODIGO_EMPRESA
           WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))";

}  // namespace

// Builds the whole form in code and wires its events. The item pointer is dereferenced at once and
// by nearly every handler afterwards, so it must not be null and must outlive this form.
TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo(
    TComponent* owner, TF_Nota_Entrada_Detalhe_Item_Novo* item)
    : TF_DetailGrid2(owner, QStringLiteral("F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo")), item_(item) {
  setCaption(QStringLiteral("Detalhes da Distribuição Financeira"));
  resize(560, 276);
  zorda::data::DataSource* ds = &item_->DS_Objeto_Custo_Empenho;
  zorda::data::DataSource* total = &item_->DS_Total_Custo;
  // The data source is passed in because the form binds to two: ds for the row being edited and
  // total for the sums shown at the top.
  const auto edita = [this](QWidget* pai, const char* nome, zorda::data::DataSource* fonte, const char* campo) {
    auto* e = new TDBEdit(this, pai, QLatin1String(nome));
    e->setDataSource(fonte);
    e->setDataField(QLatin1String(campo));
    return e;
  };
  const auto texto = [this](QWidget* pai, const char* nome, zorda::data::DataSource* fonte, const char* campo) {
    auto* t = new TDBText(this, pai, QLatin1String(nome));
    t->setDataSource(fonte);
    t->setDataField(QLatin1String(campo));
    return t;
  };
  // Boxes are stacked in the order they are added. All of them are created here, and FormShow
  // later hides those that the invoice category does not call for.
  auto* raiz = new QVBoxLayout(ClientArea);
  PNtopo = new TPanel(this, ClientArea, QStringLiteral("PNtopo"));
  raiz->addWidget(PNtopo);
  auto* gt = new QGridLayout(PNtopo);
  gt->addWidget(new TLabel(this, PNtopo, QStringLiteral("lblDistribuido"), QStringLiteral("Distribuído R$ ")), 0, 0);
  DBText3 = texto(PNtopo, "DBText3", total, "VALOR_DISTRIBUIDO");
  gt->addWidget(DBText3, 0, 1);
  gt->addWidget(new TLabel(this, PNtopo, QStringLiteral("lblADistribuir"), QStringLiteral("A Distribuir R$ ")), 0, 2);
  DBText4 = texto(PNtopo, "DBText4", total, "A_DISTRIBUIR");
  DBText4->setStyleSheet(QStringLiteral("color: red"));
  gt->addWidget(DBText4, 0, 3);
  gt->addWidget(new TLabel(this, PNtopo, QStringLiteral("lblValor"), QStringLiteral("Valor")), 1, 0);
  DBEdit3 = edita(PNtopo, "DBEdit3", ds, "VALOR");
  gt->addWidget(DBEdit3, 1, 1);

  GroupBox1 = new TGroupBox(this, ClientArea, QStringLiteral("GroupBox1"), QStringLiteral("Destino"));
  raiz->addWidget(GroupBox1);
  auto* gd = new QGridLayout(GroupBox1);
  // Lays out one code line as label, edit, lookup button and description in columns 0 to 3. The
  // widget parameters are references to the form's member pointers, so they are assigned here. The
  // label is returned because the asset line must be hidden as a whole; the other two callers
  // ignore it.
  const auto linhaCodigo = [&](int row, const char* rotulo, TDBEdit*& e, const char* nome, const char* campo, TSpeedButton*& b,
                               const char* botao, TDBText*& t, const char* nomeTexto, const char* descricao) -> TLabel* {
    // The caption goes through fromUtf8 because it carries accents, as in "Conta Contábil"; the
    // object names are plain ASCII, so Latin-1 is enough for them.
    auto* l = new TLabel(this, GroupBox1, QStringLiteral("lbl") + QLatin1String(nome), QString::fromUtf8(rotulo));
    gd->addWidget(l, row, 0);
    e = edita(GroupBox1, nome, ds, campo);
    gd->addWidget(e, row, 1);
    b = new TSpeedButton(this, GroupBox1, QLatin1String(botao), QStringLiteral("..."));
    gd->addWidget(b, row, 2);
    t = texto(GroupBox1, nomeTexto, ds, descricao);
    gd->addWidget(t, row, 3);
    return l;
  };
  linhaCodigo(0, "Conta Contábil", DBEdit2, "DBEdit2", "CODIGO_EMPENHO", b_empenho, "b_empenho", DBText2, "DBText2", "DESCRICAO_EMPENHO");
  lblBem = linhaCodigo(1, "Bem", DBEdit4, "DBEdit4", "CODIGO_BEM", b_equipamento, "b_equipamento", DBText5, "DBText5", "DESCRICAO_BEM");
  linhaCodigo(2, "Objeto Custo", DBEdit1, "DBEdit1", "CODIGO_OBJETO_CUSTO", b_objeto_custo, "b_objeto_custo", DBText1, "DBText1",
              "DESCRICAO_OBJETO_CUSTO");

  gpbFrotas = new TGroupBox(this, ClientArea, QStringLiteral("gpbFrotas"), QStringLiteral("Frotas"));
  raiz->addWidget(gpbFrotas);
  auto* gf = new QGridLayout(gpbFrotas);
  gf->addWidget(new TLabel(this, gpbFrotas, QStringLiteral("lblQuantidadeComb"), QStringLiteral("Quantidade")), 0, 0);
  edtQuantidadeComb = edita(gpbFrotas, "edtQuantidadeComb", ds, "QUANTIDADE_COMBUSTIVEL");
  gf->addWidget(edtQuantidadeComb, 0, 1);
  gf->addWidget(new TLabel(this, gpbFrotas, QStringLiteral("lblKMAtual"), QStringLiteral("KM Atual")), 0, 2);
  edtKMAtual = edita(gpbFrotas, "edtKMAtual", ds, "KM_ATUAL");
  gf->addWidget(edtKMAtual, 0, 3);

  // Both work-order boxes bind their quantity to QUANTIDADE_OS_MANUTENCAO and their text to
  // DESC_ORDEM_SERVICO; only the number field differs. That sharing works because FormShow shows
  // at most one of the two boxes.
  const auto grupoOS = [&](TGroupBox*& g, const char* nome, const char* titulo, TDBEdit*& qt, const char* nomeQt, TDBEdit*& nr,
                           const char* nomeNr, const char* campoNr, TSpeedButton*& b, const char* botao, TDBText*& t, const char* nomeTexto) {
    g = new TGroupBox(this, ClientArea, QLatin1String(nome), QString::fromUtf8(titulo));
    raiz->addWidget(g);
    auto* gg = new QGridLayout(g);
    gg->addWidget(new TLabel(this, g, QStringLiteral("lbl") + QLatin1String(nomeQt), QStringLiteral("Quantidade")), 0, 0);
    qt = edita(g, nomeQt, ds, "QUANTIDADE_OS_MANUTENCAO");
    gg->addWidget(qt, 0, 1);
    gg->addWidget(new TLabel(this, g, QStringLiteral("lbl") + QLatin1String(nomeNr), QStringLiteral("Ordem Serviço")), 0, 2);
    nr = edita(g, nomeNr, ds, campoNr);
    gg->addWidget(nr, 0, 3);
    b = new TSpeedButton(this, g, QLatin1String(botao), QStringLiteral("..."));
    gg->addWidget(b, 0, 4);
    t = texto(g, nomeTexto, ds, "DESC_ORDEM_SERVICO");
    gg->addWidget(t, 0, 5);
  };
  grupoOS(grpManutencaoIndustrial, "grpManutencaoIndustrial", "Manutenção Industrial", DBEditQTOS, "DBEditQTOS", DBEditNROS, "DBEditNROS",
          "NUM_OS_MANUTENCAO_INDUSTRIAL", b_pesquisaOrdemServicoFrotas, "b_pesquisaOrdemServicoFrotas", DBTextDescOS, "DBTextDescOS");
  grupoOS(gpOrdemServicoFrotas, "gpOrdemServicoFrotas", "Ordem de Serviço Frotas", DBEdit5, "DBEdit5", DBEdit6, "DBEdit6", "NUM_OS_FROTAS",
          b_OrdemServicoFrotas, "b_OrdemServicoFrotas", DBText6, "DBText6");
  raiz->addStretch(1);

  // The queries run on the connection of the item's main table, or on that of the cost row's query
  // when the item has no main table. Q_ContaContabil takes its connection from
  // Q_INFORMAR_EQUIPAMENTO, so that one has to be set first.
  Q_INFORMAR_EQUIPAMENTO.setConnection(item_->MainTable ? item_->MainTable->connection() : item_->Q_Objeto_Custo_Empenho.connection());
  Q_INFORMAR_EQUIPAMENTO.sql().setText(QString::fromUtf8(kInformarEquipamento));
  Q_ContaContabil.setConnection(Q_INFORMAR_EQUIPAMENTO.connection());
  Q_ContaContabil.sql().setText(QString::fromUtf8(kContaContabil));

  // These five edits need no lookup, so they share the handler that refreshes the totals. The code
  // edits below get handlers of their own because leaving them must validate the code.
  for (TDBEdit* e : {DBEdit3, edtQuantidadeComb, edtKMAtual, DBEditQTOS, DBEdit5})
    e->OnExit = [this](TComponent* s) { DBEdit3Exit(s); };
  DBEdit2->OnExit = [this](TComponent* s) { DBEdit2Exit(s); };
  DBEdit1->OnExit = [this](TComponent* s) { DBEdit1Exit(s); };
  DBEdit4->OnExit = [this](TComponent* s) { DBEdit4Exit(s); };
  DBEditNROS->OnExit = [this](TComponent* s) { DBEditNROSExit(s); };
  DBEdit6->OnExit = [this](TComponent* s) { DBEdit6Exit(s); };
  b_empenho->OnClick = [this](TComponent* s) { b_empenhoClick(s); };
  b_objeto_custo->OnClick = [this](TComponent* s) { b_objeto_custoClick(s); };
  b_equipamento->OnClick = [this](TComponent* s) { b_equipamentoClick(s); };
  b_pesquisaOrdemServicoFrotas->OnClick = [this](TComponent* s) { b_pesquisaOrdemServicoFrotasClick(s); };
  b_OrdemServicoFrotas->OnClick = [this](TComponent* s) { b_OrdemServicoFrotasClick(s); };
  // F3 presses the edit's lookup button (the cost object's only while its button is enabled).
  const auto f3 = [](TDBEdit* e, TSpeedButton* b, bool soHabilitado) {
    // The button and the flag are captured by value, since f3's parameters are gone by the time a
    // key is pressed.
    e->OnKeyDown = [b, soHabilitado](TComponent*, int& tecla, Qt::KeyboardModifiers) {
      // A disabled cost-object button means the account has fixed or ruled out the object, while
      // its edit may be merely read-only and still receive keys. Without the enabled test, F3
      // would get round that lock.
      if (tecla == 114 && (!soHabilitado || b->isEnabled())) b->Click();
    };
  };
  f3(DBEdit2, b_empenho, false);
  f3(DBEdit1, b_objeto_custo, true);
  f3(DBEdit4, b_equipamento, false);
  f3(DBEditNROS, b_pesquisaOrdemServicoFrotas, false);
  f3(DBEdit6, b_OrdemServicoFrotas, false);
}

// Gives the named field of the current row in the item form's dataset. A value set through it
// appears in the bound edits and is part of the same pending change.
Field& TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::linha(const char* nome) const {
  return item_->Q_Objeto_Custo_Empenho.fieldByName(QLatin1String(nome));
}

// The company comes from the invoice header, not from the cost row, and is the one that account,
// cost object and asset checks are made for.
QVariant TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::empresa() const {
  return item_->cabecalho()->MainTable->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value();
}

QVariant TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::nota() const {
  return item_->cabecalho()->MainTable->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value();
}

// isVisibleTo asks whether the widget would show once its window does, so the answer also holds
// while the window is still hidden. Exit handlers use this as their guard: a hidden, disabled or
// read-only edit is not validated.
bool TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::podeFocar(QWidget* w) {
  return w->isEnabled() && w->isVisibleTo(w->window()) && !(qobject_cast<QLineEdit*>(w) && qobject_cast<QLineEdit*>(w)->isReadOnly());
}

// A missing main table, a missing column or a null value all count as "no", so sqlConta then
// chooses between the two other account rules.
bool TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::aplicacaoDireta() const {
  const Field* f = item_->MainTable ? item_->MainTable->findField(QStringLiteral("APLICACAO_DIRETA")) : nullptr;
  return f && !f->isNull() && f->asFloat() == 1;
}

// An inactive or empty query gives 0, which makes sqlConta add no restriction from referenced
// invoices. Values 1 and 2 each add one; other values add none.
int TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::indicadorReferenciadas() const {
  zorda::data::Query& q = item_->cabecalho()->Q_VerificaNotasReferenciadas;
  if (!q.isActive() || q.isEmpty())
    return 0;
  return int(q.field(0).asFloat());
}

// Offers every value that a form of the account SQL may need; callers bind just the names found in
// the statement. In mode 0 with no referenced-invoice filter, for example, MATERIAL is the only
// one used. The user name is upper-cased because the SQL compares it with UPPER(FU.USERNAME).
std::vector<std::pair<QString, QVariant>> TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::valoresConta() const {
  return {{QStringLiteral("EMPRESA"), empresa()},
          {QStringLiteral("NOTA"), nota()},
          {QStringLiteral("MATERIAL"), item_->MainTable->fieldByName(QStringLiteral("CODIGO_MATERIAL")).value()},
          {QStringLiteral("USUARIO"), RetornaUsuario().toUpper()}};
}

// Builds the account query for both the lookup and the check of a typed code, so the two share
// their main rules. A negative modo lets the form choose: 0 for direct application, else 1 with
// the unified chart of accounts, else 2. Direct application wins even when the unified chart is
// on.
QString TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::sqlConta(bool pesquisa, int modo) const {
  if (modo < 0)
    modo = aplicacaoDireta() ? 0 : plano_contas_unificado == 1 ? 1 : 2;
  // The lookup offers the stock-expense account of the invoice's company or its head company; the
  // check takes the invoice's company only.
  const QString matriz = pesquisa ? QStringLiteral(" OR GC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ZORDA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA)")
                                  : QString();
  QString indicador;
  // With 1, the account must already appear in the costs of an invoice related to this one. With
  // 2, it must be the stock account set for the material's family and group.
  switch (indicadorReferenciadas()) {
    case 1:
      indicador = QStringLiteral(
          " AND E.CODIGO_EMPENHO IN (SELECT CR.CONTA FROM ZORDA_MAT.NOTA_ENTRADA_DOCUMENTOS D"
          " JOIN ZORDA_MAT.NOTA_ENTRADA_CUSTO NC ON NC.SEQUENCIAL_NOTA_ENTRADA = D.NOTA_ENTRADA_RELACIONADA"
          " JOIN ZORDA_FIS.CONTA_CONTABIL CR ON CR.CODIGO_CONTA_CONTABIL = NC.CODIGO_CONTA_CONTABIL WHERE D.SEQUENCIAL_NOTA_ENTRADA = :NOTA)");
      break;
    case 2:
      indicador = QStringLiteral(
                      " AND E.CODIGO_EMPENHO IN (SELECT CE.CONTA FROM ZORDA_MAT.GRUPO_CONTA_CONTABIL GC"
                      " JOIN ZORDA_FIS.CONTA_CONTABIL CE ON CE.CODIGO_CONTA_CONTABIL = GC.CONTA_ESTOQUE"
                      " JOIN ZORDA_MAT.MATERIAL MG ON MG.CODIGO_FAMILIA = GC.CODIGO_FAMILIA AND MG.CODIGO_GRUPO = GC.CODIGO_GRUPO"
                      " WHERE MG.CODIGO_MATERIAL = :MATERIAL AND (GC.CODIGO_EMPRESA = :EMPRESA") +
                  matriz + QStringLiteral("))");
      break;
    default:
      break;
  }
  // The lookup matches part of the description through :WordSearch, while the check wants the
  // exact :CODIGO. Callers must therefore bind CODIGO themselves when pesquisa is false.
  const QString filtro = pesquisa ? QStringLiteral(" AND UPPER(E.DESCRICAO) LIKE :WordSearch") : QStringLiteral(" AND E.CODIGO_EMPENHO = :CODIGO");
  // Three exclusive cases depend on the material's group. If it names an account, that one alone
  // is allowed; if it names none, those listed in GRUPO_OBJETO_EMPENHO are; if
  // PERMITE_TODAS_CONTAS_CONSUMO is 1, any active account is. The lookup also limits account
  // groups to types D and I, a filter the check leaves out, so a typed code can pass without being
  // listed.
  if (modo == 0) {
    const QString grupo = pesquisa ? QStringLiteral(" AND G.TIPO IN ('D', 'I')") : QString();
    const QString base = QStringLiteral(
        " FROM ZORDA_GER.EMPENHO E LEFT JOIN ZORDA_GER.GRUPO_EMPENHO G ON G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO,"
        " ZORDA_MAT.MATERIAL M JOIN ZORDA_MAT.GRUPO GR ON GR.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND GR.CODIGO_GRUPO = M.CODIGO_GRUPO"
        " WHERE M.CODIGO_MATERIAL = :MATERIAL AND E.ATIVO = 1");
    const QString colunas = QStringLiteral("SELECT /*PRG# 5049*/ E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Conta Contábil\"");
    return colunas + base + grupo + QStringLiteral(" AND GR.CODIGO_EMPENHO IS NOT NULL AND NVL(GR.PERMITE_TODAS_CONTAS_CONSUMO, 0) = 0 AND E.CODIGO_EMPENHO = GR.CODIGO_EMPENHO") +
           indicador + filtro + QStringLiteral(" UNION ") + colunas + base + grupo +
           QStringLiteral(" AND GR.CODIGO_EMPENHO IS NULL AND NVL(GR.PERMITE_TODAS_CONTAS_CONSUMO, 0) = 0 AND E.CODIGO_EMPENHO IN (SELECT GOE.CODIGO_EMPENHO"
                          " FROM ZORDA_MAT.GRUPO_OBJETO_EMPENHO GOE WHERE GOE.CODIGO_FAMILIA = GR.CODIGO_FAMILIA AND GOE.CODIGO_GRUPO = GR.CODIGO_GRUPO)") +
           indicador + filtro + QStringLiteral(" UNION ") + colunas + base + grupo + QStringLiteral(" AND GR.PERMITE_TODAS_CONTAS_CONSUMO = 1") + indicador +
           filtro;
  }
  // Under the unified chart, the account must belong to the invoice's company or to a company it
  // is a branch of, and POSSUI_FILHOS must return 0 for it.
  if (modo == 1)
    return QStringLiteral(
               "SELECT /*PRG# 5049*/ DISTINCT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Conta Contábil\" FROM ZORDA_GER.EMPENHO E"
               " JOIN ZORDA_GER.GRUPO_EMPENHO G ON G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO"
               " JOIN ZORDA_FIS.CONTA_CONTABIL CC ON CC.CONTA = E.CODIGO_EMPENHO"
               " WHERE E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND G.TIPO IN ('D', 'I')"
               " AND (CC.CODIGO_EMPRESA = :EMPRESA OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ZORDA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA))"
               " AND ZORDA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0") +
           indicador + filtro;
  // Without the unified chart, the account must be tied, within the invoice's company, to a cost
  // object assigned to the current user. This is the one form that uses :USUARIO.
  return QStringLiteral(
             "SELECT /*PRG# 5049*/ DISTINCT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Código Empenho\" FROM ZORDA_GER.EMPENHO_CONTA EC"
             " JOIN ZORDA_GER.EMPENHO E ON E.CODIGO_EMPENHO = EC.CODIGO_EMPENHO"
             " JOIN ZORDA_GER.GRUPO_EMPENHO G ON G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO"
             " WHERE EC.CODIGO_EMPRESA = :EMPRESA AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND G.TIPO IN ('D', 'I')"
             " AND EC.CODIGO_OBJETO_CUSTO IN (SELECT OFU.CODIGO_OBJETO_CUSTO FROM ZORDA_GER.OBJETO_CUSTO_FUNCIONARIO OFU"
             " JOIN ZORDA_RH.FUNCIONARIO FU ON FU.CODIGO_FUNCIONARIO = OFU.CODIGO_FUNCIONARIO WHERE UPPER(FU.USERNAME) = :USUARIO)") +
         filtro;
}

// Runs the shared search form on the given SQL and returns the chosen value. resultado counts
// columns from 1: 2 takes the code after a description, 1 takes a leading order number. A null
// result covers both nothing chosen and no search form, and callers then leave the row as it was.
QVariant TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::pesquisa(const QString& sql, int resultado,
                                                                          const std::vector<std::pair<QString, QVariant>>& valores) {
  TF_PesquisaGlobal* p = F_PesquisaGlobal;
  if (!p)
    return {};
  p->Query.close();
  p->Query.sql().setText(sql);
  // Names that the statement does not contain are skipped, which lets callers pass one full list
  // for SQL that varies with the configuration.
  for (const auto& [nome, valor] : valores)
    if (zorda::data::Param* par = p->Query.params().find(nome))
      par->setValue(valor);
  p->ResultField = resultado;
  p->WordSearch = true;
  const QVariant v = p->Open();
  return consulta::escolhido(v) ? v : QVariant();
}

// Reopening the query makes it compute the sums again; the two totals at the top follow through
// DS_Total_Custo.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::Atualiza_Valores() {
  item_->Q_Total_Custo.close();
  item_->Q_Total_Custo.open();
}

// Serves the amount, fuel, odometer and work-order quantity edits alike. The test looks at DBEdit3
// whichever edit was left, so no refresh happens while the amount is locked.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEdit3Exit(TComponent*) {
  if (podeFocar(DBEdit3))
    Atualiza_Valores();
}

// Locks or frees the amount, the codes, the fuel data and the three lookup buttons together. The
// work-order edits are not in the lists and stay usable.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::travaPorDespesa(bool travado) {
  for (TSpeedButton* b : {b_empenho, b_equipamento, b_objeto_custo})
    b->setEnabled(!travado);
  for (TDBEdit* e : {DBEdit1, DBEdit2, DBEdit3, DBEdit4, edtQuantidadeComb, edtKMAtual}) {
    e->setEnabled(!travado);
    e->setStyleSheet(travado ? kTravado : kBranco);
  }
  // Unlocking also lifts the read-only state that verifica_conta_contabil may have set on the cost
  // object. That rule has to be applied again afterwards, as the last step of FormShow does.
  if (!travado)
    DBEdit1->setReadOnly(false);
}

// The order of the steps matters: the configuration comes first because the account rules depend
// on it, the general unlock precedes the trip-expense lock, and the account check runs last, on
// the final state of the edits.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::FormShow(TComponent* Sender) {
  zorda::data::Query& q = item_->Q_Objeto_Custo_Empenho;
  // 1.
  plano_contas_unificado = RetornaConfig(QStringLiteral("plano_contas_unificado")).toInt();
  // Keeps the amount as it stood when the form opened, for the item form to use. An empty edit
  // counts as 0.
  item_->ValorAntigo = DBEdit3->text().trimmed().isEmpty() ? 0.0 : linha("VALOR").asFloat();
  FirstTabField = DBEdit3;
  TF_DetailGrid2::FormShow(Sender);
  Atualiza_Valores();
  // 2. The asset line shows only where the category asks for equipment.
  Q_INFORMAR_EQUIPAMENTO.close();
  Q_INFORMAR_EQUIPAMENTO.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(linha("SEQUENCIAL_NOTA_ENTRADA").value());
  Q_INFORMAR_EQUIPAMENTO.open();
  // When no category row is found the value is an invalid QVariant, which reads as 0 or as an
  // empty string, so every optional part stays off.
  const auto cat = [this](const char* c) {
    return Q_INFORMAR_EQUIPAMENTO.isEmpty() ? QVariant() : Q_INFORMAR_EQUIPAMENTO.fieldByName(QLatin1String(c)).value();
  };
  const bool equipamento = cat("INFORMAR_EQUIPAMENTO").toInt() == 1;
  for (QWidget* w : std::initializer_list<QWidget*>{lblBem, DBEdit4, b_equipamento, DBText5})
    w->setVisible(equipamento);
  GroupBox1->setFixedHeight(equipamento ? 110 : 80);
  // 3.
  if (q.state() == DataSetState::Edit && plano_contas_unificado == 1)
    verifica_conta_contabil(linha("CODIGO_EMPENHO").value());
  // 4. Fuel and odometer for a fuel material.
  const bool frotas = equipamento && item_->MaterialFamiliaCombustivel();
  gpbFrotas->setVisible(frotas);
  // Starting height for the boxes in use; a work-order box adds 60 below. With fuel and a work
  // order the form ends at 352 + 60 = 412, with a work order alone at 276 + 60 = 336.
  altura_ = frotas ? 352 : 276;
  // 5.
  travaPorDespesa(false);
  // Both boxes are hidden before the category is examined, so one shown for an earlier invoice
  // does not remain.
  grpManutencaoIndustrial->setVisible(false);
  gpOrdemServicoFrotas->setVisible(false);
  // 6. The work order the category demands.
  if (cat("EXIGE_OS_MNT_APLICACAO_DIRETA").toInt() == 1) {
    const QString tipo = cat("TIPO_OS_APLICACAO_DIRETA").toString();
    if (tipo == QLatin1String("M")) {
      grpManutencaoIndustrial->setVisible(true);
      altura_ += 60;
      // Only a new row is prefilled, with the first order found and the item's converted quantity;
      // a row under edit keeps its own order. The exit handler is called by hand because setting
      // the field moves no focus, and the description would otherwise stay empty.
      if (q.state() == DataSetState::Insert) {
        const QVariantList ordens = item_->OrdensServicoIndustrial(0);
        if (!ordens.isEmpty()) {
          linha("QUANTIDADE_OS_MANUTENCAO").setValue(item_->MainTable->fieldByName(QStringLiteral("QUANTIDADE_CONVERSAO")).value());
          linha("NUM_OS_MANUTENCAO_INDUSTRIAL").setValue(ordens.first());
          DBEditNROSExit(DBEditNROS);
        }
      }
    } else if (tipo == QLatin1String("F")) {
      gpOrdemServicoFrotas->setVisible(true);
      altura_ += 60;
    }
  }
  resize(width(), altura_);
  // 7. A row made from trip expenses keeps what the expenses gave it.
  if (item_->Q_Viagem_Despesa.isActive() && !item_->Q_Viagem_Despesa.isEmpty())
    travaPorDespesa(true);
  // 8.
  DBEdit2Exit(DBEdit2);
}

// Refuses another row once the whole amount is distributed. With 100 distributed and 0 left it
// warns and aborts; with 60 distributed and 40 left it goes on. The second condition lets a first
// row be added when both sums are 0.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::B_NovoClick(TComponent* Sender) {
  zorda::data::Query& t = item_->Q_Total_Custo;
  if (t.isActive() && !t.isEmpty() && t.fieldByName(QStringLiteral("A_DISTRIBUIR")).asFloat() == 0 &&
      t.fieldByName(QStringLiteral("VALOR_DISTRIBUIDO")).asFloat() > 0) {
    MessageDlg(QStringLiteral("Não há mais Saldo a ser Distribuído!!!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    Abort();
  }
  TF_DetailGrid2::B_NovoClick(Sender);
}

// Loads the account into Q_ContaContabil and sets the cost object to match. sqlObjetos and the
// cost-object handlers read that query's result afterwards, so under the unified chart this must
// run before them.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::verifica_conta_contabil(const QVariant& conta) {
  Q_ContaContabil.close();
  Q_ContaContabil.paramByName(QStringLiteral("codigo_empenho")).setValue(conta);
  Q_ContaContabil.paramByName(QStringLiteral("codigo_empresa")).setValue(empresa());
  Q_ContaContabil.open();
  zorda::data::Query& q = item_->Q_Objeto_Custo_Empenho;
  // The branches below may write to the row, so a dataset that is only browsing is put into edit
  // state first.
  if (q.state() != DataSetState::Edit && q.state() != DataSetState::Insert)
    q.edit();
  const double centro = Q_ContaContabil.isEmpty() ? 0 : Q_ContaContabil.fieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO")).asFloat();
  const double objetos = Q_ContaContabil.isEmpty() ? 0 : Q_ContaContabil.fieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).asFloat();
  // An account with a cost centre and exactly one linked object leaves no choice: the object is
  // filled in and locked. With a cost centre and, say, three linked objects, or none, the user
  // chooses. With no cost centre, or no account found, the object is cleared and locked.
  if (centro == 1 && objetos == 1) {
    linha("CODIGO_OBJETO_CUSTO").setValue(Q_ContaContabil.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).value());
    linha("DESCRICAO_OBJETO_CUSTO").setValue(Q_ContaContabil.fieldByName(QStringLiteral("DESCRICAO")).value());
    b_objeto_custo->setEnabled(false);
    DBEdit1->setReadOnly(true);
  } else if (centro != 0) {
    b_objeto_custo->setEnabled(true);
    DBEdit1->setReadOnly(false);
  } else {
    consulta::limpa(linha("CODIGO_OBJETO_CUSTO"));
    consulta::limpa(linha("DESCRICAO_OBJETO_CUSTO"));
    b_objeto_custo->setEnabled(false);
    DBEdit1->setReadOnly(true);
  }
}

// The chosen account goes through DBEdit2Exit, so it meets the same check and gets its description
// in the same way as a typed one.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::b_empenhoClick(TComponent*) {
  if (DBEdit2->isEnabled() && DBEdit2->isVisible()) DBEdit2->setFocus();
  const QVariant v = pesquisa(sqlConta(true), 2, valoresConta());
  if (v.isNull())
    return;
  linha("CODIGO_EMPENHO").setValue(v);
  DBEdit2Exit(DBEdit2);
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEdit2Exit(TComponent*) {
  if (!podeFocar(DBEdit2) || DBEdit2->text().trimmed().isEmpty())
    return;
  // The cost object is adjusted before the account is known to be valid, so a rejected account may
  // already have changed or cleared it.
  if (plano_contas_unificado == 1)
    verifica_conta_contabil(linha("CODIGO_EMPENHO").value());
  auto q = zorda::framework::novaQuery(sqlConta(false));
  for (const auto& [nome, valor] : valoresConta())
    if (zorda::data::Param* p = q->params().find(nome)) p->setValue(valor);
  q->paramByName(QStringLiteral("CODIGO")).setValue(linha("CODIGO_EMPENHO").value());
  q->open();
  if (q->isEmpty()) {
    // The wording follows the same order of cases as sqlConta, so the message names the rule that
    // was actually applied. Change both together.
    const QString texto =
        aplicacaoDireta()
            ? QStringLiteral("Esta conta contábil pode não estar cadastrada, pode não estar ativa ou pode não estar no grupo famila deste material! "
                             "Verifique o cadastro de Conta Contábil!")
        : plano_contas_unificado == 1
            ? QStringLiteral("Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar marcada como visível para o módulo "
                             "financeiro! Verifique o cadastro de Conta Contábil!")
            : QStringLiteral("Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou não ser um "
                             "empenho financeiro! Verifique no cadastro de empenho!");
    MessageDlg(texto, TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    // Focus goes back to the account before Abort(), which is relied on to leave the handler so
    // that the description below is not written for a rejected code.
    DBEdit2->setFocus();
    Abort();
  }
  linha("DESCRICAO_EMPENHO").setValue(RetornaValor(QStringLiteral("ZORDA_GER.EMPENHO"), QStringLiteral("DESCRICAO"),
                                                   QStringLiteral("CODIGO_EMPENHO"), QString(), linha("CODIGO_EMPENHO").value()));
}

// Starts from the active cost objects assigned to the user. Under the unified chart they are
// narrowed to the account's linked objects only when it has more than one: with three links the
// user sees those of the three assigned to them, with none all of their own. Otherwise the pair of
// company and account in EMPENHO_CONTA sets the limit.
QString TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::sqlObjetos(bool pesquisa) const {
  QString sql = QStringLiteral(
      "SELECT /*PRG# 5049*/ DISTINCT O.DESCRICAO \"Descrição\", O.CODIGO_OBJETO_CUSTO \"Código\" FROM ZORDA_GER.OBJETO_CUSTO O"
      " JOIN ZORDA_GER.OBJETO_CUSTO_FUNCIONARIO OFU ON OFU.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO"
      " JOIN ZORDA_RH.FUNCIONARIO FU ON FU.CODIGO_FUNCIONARIO = OFU.CODIGO_FUNCIONARIO"
      " WHERE O.ATIVO = 1 AND UPPER(FU.USERNAME) = :USUARIO");
  if (plano_contas_unificado == 1) {
    if (!Q_ContaContabil.isEmpty() && Q_ContaContabil.fieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).asFloat() > 1)
      sql += QStringLiteral(" AND O.CODIGO_OBJETO_CUSTO IN (SELECT X.CODIGO_OBJETO_CUSTO FROM ZORDA_FIS.CONTA_CONTABIL_OBJETO_CUSTO X"
                            " WHERE X.CODIGO_CONTA_CONTABIL = :CONTA_CONTABIL)");
  } else {
    sql += QStringLiteral(" AND O.CODIGO_OBJETO_CUSTO IN (SELECT EC.CODIGO_OBJETO_CUSTO FROM ZORDA_GER.EMPENHO_CONTA EC"
                          " WHERE EC.CODIGO_EMPRESA = :EMPRESA AND EC.CODIGO_EMPENHO = :EMPENHO)");
  }
  return sql + (pesquisa ? QStringLiteral(" AND UPPER(O.DESCRICAO) LIKE :WordSearch") : QStringLiteral(" AND O.CODIGO_OBJETO_CUSTO = :CODIGO"));
}

// The enabled test repeats the button's own state so that a direct call respects the lock as well.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::b_objeto_custoClick(TComponent*) {
  if (!b_objeto_custo->isEnabled())
    return;
  if (plano_contas_unificado == 1)
    verifica_conta_contabil(linha("CODIGO_EMPENHO").value());
  // Null when no account was loaded. Without the unified chart the SQL has no :CONTA_CONTABIL, so
  // the value is simply not bound.
  const QVariant conta = Q_ContaContabil.isEmpty() ? QVariant() : Q_ContaContabil.fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).value();
  const QVariant v = pesquisa(sqlObjetos(true), 2,
                              {{QStringLiteral("USUARIO"), RetornaUsuario().toUpper()}, {QStringLiteral("CONTA_CONTABIL"), conta},
                               {QStringLiteral("EMPRESA"), empresa()}, {QStringLiteral("EMPENHO"), linha("CODIGO_EMPENHO").value()}});
  if (v.isNull())
    return;
  linha("CODIGO_OBJETO_CUSTO").setValue(v);
  DBEdit1Exit(DBEdit1);
}

// Unlike podeFocar, this guard lets a read-only edit through, so an object filled in by the
// account is also checked against the user's permissions.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEdit1Exit(TComponent*) {
  if (!DBEdit1->isEnabled() || !DBEdit1->isVisibleTo(this) || DBEdit1->text().trimmed().isEmpty())
    return;
  if (plano_contas_unificado == 1)
    verifica_conta_contabil(linha("CODIGO_EMPENHO").value());
  const QVariant conta = Q_ContaContabil.isEmpty() ? QVariant() : Q_ContaContabil.fieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).value();
  auto q = zorda::framework::novaQuery(sqlObjetos(false));
  const std::vector<std::pair<QString, QVariant>> valores{{QStringLiteral("USUARIO"), RetornaUsuario().toUpper()},
                                                           {QStringLiteral("CONTA_CONTABIL"), conta},
                                                           {QStringLiteral("EMPRESA"), empresa()},
                                                           {QStringLiteral("EMPENHO"), linha("CODIGO_EMPENHO").value()},
                                                           {QStringLiteral("CODIGO"), linha("CODIGO_OBJETO_CUSTO").value()}};
  for (const auto& [nome, valor] : valores)
    if (zorda::data::Param* p = q->params().find(nome)) p->setValue(valor);
  q->open();
  if (q->isEmpty()) {
    MessageDlg(QStringLiteral("Objeto Custo não cadastrado ou não permitido para o usuário ou não está Ativo!"), TMsgDlgType::mtWarning,
               TMsgDlgBtn::mbOK);
    // Going back to a read-only edit would leave the user unable to correct it, so focus moves to
    // the asset when that can take it.
    if (DBEdit1->isReadOnly()) {
      if (podeFocar(DBEdit4)) DBEdit4->setFocus();
    } else {
      DBEdit1->setFocus();
    }
    Abort();
  }
  linha("DESCRICAO_OBJETO_CUSTO").setValue(RetornaValor(QStringLiteral("ZORDA_GER.OBJETO_CUSTO"), QStringLiteral("DESCRICAO"),
                                                        QStringLiteral("CODIGO_OBJETO_CUSTO"), QString(), linha("CODIGO_OBJETO_CUSTO").value()));
}

// Lists active fleet equipment together with industrial objects, the latter with a blank plate.
// The outer SELECT lets one search condition and one ordering cover both halves. Company is not a
// condition here; DBEdit4Exit tests it once an asset is chosen.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::b_equipamentoClick(TComponent*) {
  const QVariant v = pesquisa(QStringLiteral(R"(SELECT /*PRG# 5049*/ * FROM (
  SELECT SUBSTR(B.DESCRICAO, 1, 40) "Descrição", B.CODIGO_BEM "Código", E.NUMERO_PLACA "Placa" FROM ZORDA_FIS.BEM B
    JOIN ZORDA_FRO.EQUIPAMENTO E ON E.ID_BEM = B.ID_BEM WHERE E.ATIVO_INATIVO = 'A'
  UNION SELECT SUBSTR(B.DESCRICAO, 1, 40), B.CODIGO_BEM, '' FROM ZORDA_FIS.BEM B JOIN ZORDA_MAN.OBJETO_INDUSTRIA OI ON OI.ID_BEM = B.ID_BEM) X
WHERE UPPER(X."Descrição") LIKE :WordSearch ORDER BY 1)"),
                              2, {});
  if (v.isNull())
    return;
  linha("CODIGO_BEM").setValue(v);
  DBEdit4Exit(DBEdit4);
}

void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEdit4Exit(TComponent*) {
  if (!podeFocar(DBEdit4) || linha("CODIGO_BEM").isNull())
    return;
  // Code 0 skips the lookup of the asset and leaves its description alone, but the cost-object
  // step below still runs.
  if (linha("CODIGO_BEM").asString().trimmed() != QLatin1String("0")) {
    const QString grupo = QString::fromUtf8(kEmpresasDoGrupo);
    // The asset may be fleet equipment or an industrial object, and must belong to the company
    // group. The equipment's own company counts first, the asset's only when that is null. A null
    // status reads as active, and industrial objects are always reported as 'A'.
    auto q = zorda::framework::novaQuery(
        QStringLiteral("SELECT /*PRG# 5049*/ B.DESCRICAO, NVL(E.ATIVO_INATIVO, 'A') ATIVO FROM ZORDA_FIS.BEM B JOIN ZORDA_FRO.EQUIPAMENTO E ON E.ID_BEM = B.ID_BEM"
                       " WHERE B.CODIGO_BEM = :CODIGO AND NVL(E.CODIGO_EMPRESA, B.CODIGO_EMPRESA) IN ") +
        grupo +
        QStringLiteral(" UNION ALL SELECT B.DESCRICAO, 'A' FROM ZORDA_FIS.BEM B JOIN ZORDA_MAN.OBJETO_INDUSTRIA OI ON OI.ID_BEM = B.ID_BEM"
                       " WHERE B.CODIGO_BEM = :CODIGO AND NVL(OI.CODIGO_EMPRESA, B.CODIGO_EMPRESA) IN ") +
        grupo);
    q->paramByName(QStringLiteral("CODIGO")).setValue(linha("CODIGO_BEM").asString());
    q->paramByName(QStringLiteral("EMPRESA")).setValue(empresa());
    q->open();
    if (q->isEmpty()) {
      MessageDlg(QStringLiteral("ATENÇÃO: O Bem não foi localizado !"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
      DBEdit4->setFocus();
      Abort();
    }
    if (q->field(1).asString() != QLatin1String("A")) {
      MessageDlg(QStringLiteral("ATENÇÃO: O Bem encontra-se Inativo no sistema. Verifique!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
      DBEdit4->setFocus();
      Abort();
    }
    linha("DESCRICAO_BEM").setValue(q->field(0).value());
  }
  // A read-only cost object was settled by the account and takes precedence, so the asset's own
  // object is then not applied.
  if (!DBEdit1->isReadOnly()) {
    // The asset's own cost object (0 when it has none), checked as if typed.
    auto o = abre("SELECT /*PRG# 5049*/ B.CODIGO_OBJETO_CUSTO FROM ZORDA_FIS.BEM B WHERE B.CODIGO_BEM = :CODIGO",
                  {{"CODIGO", linha("CODIGO_BEM").asString()}});
    const QVariant objeto = o->isEmpty() || o->field(0).isNull() ? QVariant(0) : o->field(0).value();
    linha("CODIGO_OBJETO_CUSTO").setValue(objeto);
    DBEdit1Exit(DBEdit1);
  }
}

// Offers maintenance orders that are still open, newest first. The search text is matched against
// the order number, not the description.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::b_pesquisaOrdemServicoFrotasClick(TComponent*) {
  const QVariant v = pesquisa(QStringLiteral(
                                  "SELECT /*PRG# 5049*/ O.SEQUENCIAL_ORDEM_SERVICO \"Ordem Serviço\", O.DESCRICAO \"Descrição\", O.DATA_ABERTURA \"Data Abertura\""
                                  " FROM ZORDA_MAN.ORDEM_SERVICO O WHERE O.DATA_ENCERRAMENTO IS NULL AND TO_CHAR(O.SEQUENCIAL_ORDEM_SERVICO) LIKE :WordSearch"
                                  " ORDER BY O.DATA_ABERTURA DESC"),
                              1, {});
  if (v.isNull())
    return;
  linha("NUM_OS_MANUTENCAO_INDUSTRIAL").setValue(v);
  DBEditNROSExit(DBEditNROS);
  if (podeFocar(DBEditNROS)) DBEditNROS->setFocus();
}

// An unknown number is cleared along with its description, without a message or an abort, so focus
// can move on. FormShow also calls this for the order it prefills.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEditNROSExit(TComponent*) {
  Field& numero = linha("NUM_OS_MANUTENCAO_INDUSTRIAL");
  if (numero.isNull())
    return;
  auto q = abre("SELECT /*PRG# 5049*/ DESCRICAO FROM ZORDA_MAN.ORDEM_SERVICO WHERE SEQUENCIAL_ORDEM_SERVICO = :NUMERO", {{"NUMERO", numero.value()}});
  if (q->isEmpty()) {
    numero.clear();
    consulta::limpa(linha("DESC_ORDEM_SERVICO"));
    return;
  }
  // The stored text is cut to 255 characters.
  linha("DESC_ORDEM_SERVICO").setValue(q->field(0).asString().left(255));
}

// An asset is required first because fleet orders are listed for that asset alone; without one the
// search is not opened.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::b_OrdemServicoFrotasClick(TComponent*) {
  if (linha("CODIGO_BEM").isNull()) {
    MessageDlg(QStringLiteral("É Necessário Infromar o Bem!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    Abort();
  }
  const QVariant v = pesquisa(QStringLiteral(
                                  "SELECT /*PRG# 5049*/ O.NUMERO_ORDEM_SERVICO \"Ordem Serviço\", O.DATA_ABERTURA \"Data Abertura\" FROM ZORDA_FRO.ORDEM_SERVICO O"
                                  " JOIN ZORDA_FRO.EQUIPAMENTO E ON E.CODIGO_EQUIPAMENTO = O.CODIGO_EQUIPAMENTO JOIN ZORDA_FIS.BEM B ON B.ID_BEM = E.ID_BEM"
                                  " WHERE O.DATA_ENCERRAMENTO IS NULL AND B.CODIGO_BEM = :CODIGO_BEM AND TO_CHAR(O.NUMERO_ORDEM_SERVICO) LIKE :WordSearch"
                                  " ORDER BY O.DATA_ABERTURA DESC"),
                              1, {{QStringLiteral("CODIGO_BEM"), linha("CODIGO_BEM").asString()}});
  if (v.isNull())
    return;
  linha("NUM_OS_FROTAS").setValue(v);
  DBEdit6Exit(DBEdit6);
  if (podeFocar(DBEdit6)) DBEdit6->setFocus();
}

// Null and 0 both mean that no order was given. Any other number must be an open order of the
// row's asset, so the same number under a different asset is refused.
void TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo::DBEdit6Exit(TComponent*) {
  Field& numero = linha("NUM_OS_FROTAS");
  if (numero.isNull() || numero.asFloat() == 0)
    return;
  if (linha("CODIGO_BEM").isNull()) {
    MessageDlg(QStringLiteral("É Necessário Infromar o Bem!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    Abort();
  }
  auto q = abre(
      "SELECT /*PRG# 5049*/ O.DATA_ABERTURA FROM ZORDA_FRO.ORDEM_SERVICO O JOIN ZORDA_FRO.EQUIPAMENTO E ON E.CODIGO_EQUIPAMENTO = O.CODIGO_EQUIPAMENTO"
      " JOIN ZORDA_FIS.BEM B ON B.ID_BEM = E.ID_BEM WHERE O.NUMERO_ORDEM_SERVICO = :NUMERO AND O.DATA_ENCERRAMENTO IS NULL AND B.CODIGO_BEM = :CODIGO_BEM",
      {{"NUMERO", numero.value()}, {"CODIGO_BEM", linha("CODIGO_BEM").asString()}});
  if (q->isEmpty()) {
    MessageDlg(QStringLiteral("ATENÇÃO! Ordem de Serviço não localizado. Por favor verifique."), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    // The number is cleared before aborting, so leaving the edit again stops at the null test
    // instead of repeating the warning.
    numero.clear();
    Abort();
  }
  // For fleet orders the description field holds the opening date as day/month/year text, since
  // this query fetches nothing else.
  linha("DESC_ORDEM_SERVICO").setValue(q->field(0).asDateTime().toString(QStringLiteral("dd/MM/yyyy")));
}

}  // namespace zorda::purchasing::inbound
