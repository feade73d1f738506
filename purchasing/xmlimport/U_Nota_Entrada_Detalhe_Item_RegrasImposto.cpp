/*
 * Builds a modal window that shows one ICMS, one IPI and one PIS/COFINS rule side by side, each
 * through its own query, data source and vertical grid. The constructor lays out the controls and
 * prepares the three queries without opening them. ChamaTela writes the keys into the global
 * instance and runs it modally; FormShow then binds each key and opens the queries, whose
 * afterOpen handlers format the rate columns. The keys must therefore be stored before the window
 * is shown. The registration at the end opens the same path for the launcher and frees the
 * instance afterwards.
 */
#include "purchasing/xmlimport/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"

#include "framework/DataModule_Library.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"
#include "purchasing/xmlimport/U_Nota_Entrada_Detalhe_Item_RegrasImposto_sql.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::purchasing::xmlimport {

// Empty until ChamaTela creates the form; later calls reuse the instance for as long as this holds
// one.
ui::LibraryGlobal<TF_Nota_Entrada_Detalhe_Item_RegrasImposto> F_Nota_Entrada_Detalhe_Item_RegrasImposto;

namespace {

using Linhas = std::vector<ui::TVerticalGridRow>;

// The column name is plain ASCII, but the title carries accents and must be read as UTF-8: through
// fromLatin1 the two bytes of the "ó" in "Código" would show as two characters.
ui::TVerticalGridRow linha(const char* campo, const char* titulo) {
  return {QString::fromLatin1(campo), QString::fromUtf8(titulo)};
}
// A row without a title and with the third member false, which linha leaves at its default. Used
// for SELECIONADO and for internal codes whose readable form has its own row, such as
// ID_CLASSIFICACAO_FISCAL next to CODIGO_NCM.
ui::TVerticalGridRow oculta(const char* campo) {
  return {QString::fromLatin1(campo), QString(), false};
}

// The static list is built on the first call and lives until the program ends, so handing out a
// reference is fine. The names must match columns of sql::Q_ICMS; a new rate row also needs its
// name in the formataAliquotas call of the constructor, or it gets no two-decimal format.
const Linhas& linhasIcms() {
  static const Linhas linhas{
      linha("ID_PARAMETRO_IMP_ENT_ICMS", "Código Regra"), linha("SEQUENCIAL_CATEGORIA_ENTRADA", "Código Categoria"),
      linha("DESCRICAO_CATEGORIA", "Categoria"), linha("UF_ORIGEM", "UF Origem"), linha("UF_DESTINO", "UF Destino"),
      oculta("NATUREZA_ESTABELECIMENTO"), linha("DESCRICAO_NATUREZA", "Natureza"), oculta("ENQUADRAMENTO_ESTABELECIMENTO"),
      linha("DESCRICAO_ENQUADRAMENTO", "Enquadramento"), oculta("ID_CLASSIFICACAO_FISCAL"), linha("CODIGO_NCM", "NCM"),
      linha("DATA_INICIAL", "Data Inicial"), linha("DATA_FINAL", "Data Final"), linha("CODIGO_NATUREZA_OPERACAO", "CFOP"),
      linha("CODIGO_SITUACAO_TRIBUTARIA", "CST"), linha("ALIQUOTA", "Alíquota"), linha("ALIQUOTA_REDUCAO", "Redução"),
      linha("PERC_ST_INTERNO", "ST Interna"), linha("PERC_ST_MVA", "ST MVA"), linha("PERC_ST_REDUCAO", "ST Redução"),
      linha("ALIQUOTA_DIFERIMENTO", "Alíquota Diferimento"), linha("USUARIO_CRIACAO", "Usuário Criação"),
      linha("DATA_CRIACAO", "Data Criação"), linha("USUARIO_ALTERACAO", "Usuário Alteração"),
      linha("DATA_ALTERACAO", "Data Alteração"), linha("ALIQUOTA_ORIGEM", "Alíquota Origem"),
      linha("ALIQUOTA_ICMS_INTERNO", "Alíq. ICMS Interno"), linha("ALIQUOTA_DIFERENCIAL", "Alíquota Diferencial"),
      linha("DESCRICAO_DIFAL_FORMA_CALCULO", "Forma Cálculo"), oculta("SELECIONADO")};
  return linhas;
}

// Where the ICMS list has states, natureza and enquadramento, this one has the supplier
// (ID_ENTIDADE, CGC, RAZAO_SOCIAL). ALIQUOTA is its one rate column.
const Linhas& linhasIpi() {
  static const Linhas linhas{
      linha("ID_PARAMETRO_IMP_ENT_IPI", "Código Regra"), linha("SEQUENCIAL_CATEGORIA_ENTRADA", "Código Categoria"),
      linha("DESCRICAO_CATEGORIA", "Categoria"), linha("ID_ENTIDADE", "Fornecedor"), linha("CGC", "CNPJ"),
      linha("RAZAO_SOCIAL", "Razão Social"), oculta("ID_CLASSIFICACAO_FISCAL"), linha("CODIGO_NCM", "NCM"),
      linha("DATA_INICIAL", "Data Inicial"), linha("DATA_FINAL", "Data Final"), linha("CODIGO_SITUACAO_TRIBUTARIA", "CST"),
      linha("ALIQUOTA", "Alíquota"), linha("USUARIO_CRIACAO", "Usuário Criação"), linha("DATA_CRIACAO", "Data Criação"),
      linha("USUARIO_ALTERACAO", "Usuário Alteração"), linha("DATA_ALTERACAO", "Data Alteração"), oculta("SELECIONADO")};
  return linhas;
}

// Has both the supplier and the enquadramento rows, and splits the rate into ALIQUOTA_PIS and
// ALIQUOTA_COFINS.
const Linhas& linhasPisCofins() {
  static const Linhas linhas{
      linha("ID_PARAMETRO_IMP_ENT_PISCOFINS", "Código Regra"), linha("SEQUENCIAL_CATEGORIA_ENTRADA", "Código Categoria"),
      linha("DESCRICAO_CATEGORIA", "Categoria"), linha("ID_ENTIDADE", "Fornecedor"), linha("CGC", "CNPJ"),
      linha("RAZAO_SOCIAL", "Razão Social"), oculta("ENQUADRAMENTO_ESTABELECIMENTO"),
      linha("DESCRICAO_ENQUADRAMENTO", "Enquadramento"), oculta("ID_CLASSIFICACAO_FISCAL"), linha("CODIGO_NCM", "NCM"),
      linha("DATA_INICIAL", "Data Inicial"), linha("DATA_FINAL", "Data Final"), linha("CODIGO_BASE_CREDITO", "Base de Crédito"),
      linha("CODIGO_TIPO_CREDITO", "Tipo de Crédito"), linha("CODIGO_SITUACAO_TRIBUTARIA", "CST"),
      linha("ALIQUOTA_PIS", "Alíquota PIS"), linha("ALIQUOTA_COFINS", "Alíquota COFINS"),
      linha("CREDITO_PRESUMIDO", "Crédito Presumido"), linha("USUARIO_CRIACAO", "Usuário Criação"),
      linha("DATA_CRIACAO", "Data Criação"), linha("USUARIO_ALTERACAO", "Usuário Alteração"),
      linha("DATA_ALTERACAO", "Data Alteração"), oculta("SELECIONADO")};
  return linhas;
}

// The rate columns take "#,0.00" once the query is open.
data::DataSet::Notify formataAliquotas(std::initializer_list<const char*> campos) {
  // The names are copied into a list that the returned handler captures by value. The handler runs
  // at each later open, long after the array behind the initializer list is gone, so capturing
  // campos itself would leave it dangling.
  QStringList nomes;
  for (const char* c : campos) nomes << QString::fromLatin1(c);
  return [nomes](data::DataSet& ds) {
    // A name the result set lacks gives a null field and is skipped, so a column missing from the
    // SQL goes unnoticed here.
    for (const QString& n : nomes)
      if (data::Field* f = ds.findField(n)) f->setDisplayFormat(QStringLiteral("#,0.00"));
  };
}

}  // namespace

TF_Nota_Entrada_Detalhe_Item_RegrasImposto::TF_Nota_Entrada_Detalhe_Item_RegrasImposto(ui::TComponent* owner)
    : ui::TForm(owner, QStringLiteral("F_Nota_Entrada_Detalhe_Item_RegrasImposto")) {
  setCaption(QStringLiteral("Regras de Impostos de Entrada"));
  setPosition(ui::TPosition::poScreenCenter);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  // The form is not visible yet, so Qt holds the resize event back until it is shown. This matters
  // because FormResize reads the three group box pointers, which are not set at this point.
  resize(1000, 560);
  auto* layout = new QVBoxLayout(this);
  auto* grupos = new QHBoxLayout;
  // Builds one column of the window. box and grid are references to the pointer members, so the
  // call fills them in; nome gives the component names, for example "IPI" gives "gbIPI" and
  // "vgIPI".
  const auto grupo = [this, grupos](ui::TGroupBox*& box, ui::TcxDBVerticalGrid*& grid, const QString& nome, const QString& titulo,
                                    data::DataSource* ds, const Linhas& linhas) {
    box = new ui::TGroupBox(this, this, QStringLiteral("gb") + nome, titulo);
    auto* l = new QVBoxLayout(box);
    grid = new ui::TcxDBVerticalGrid(this, box, QStringLiteral("vg") + nome);
    grid->setRows(linhas);
    grid->setDataSource(ds);
    l->addWidget(grid);
    grupos->addWidget(box);
  };
  grupo(gbICMS, vgICMS, QStringLiteral("ICMS"), QStringLiteral(" ICMS "), &DS_ICMS, linhasIcms());
  grupo(gbIPI, vgIPI, QStringLiteral("IPI"), QStringLiteral(" IPI "), &DS_IPI, linhasIpi());
  grupo(gbPISCOFINS, vgPISCOFINS, QStringLiteral("PISCOFINS"), QStringLiteral(" PIS/COFINS "), &DS_PISCOFINS, linhasPisCofins());
  layout->addLayout(grupos);
  B_Sair = new ui::TBitBtn(this, this, QStringLiteral("B_Sair"), QStringLiteral("&Sair"));
  B_Sair->setHint(QStringLiteral("Fechar a janela"));
  B_Sair->OnClick = [this](ui::TComponent* s) { B_SairClick(s); };
  layout->addWidget(B_Sair, 0, Qt::AlignRight);

  // The three queries share the library's connection, so DataModule_Library must exist before the
  // form is created. They get only connection, text and handler here, since the keys are not known
  // until ChamaTela stores them.
  data::Connection* banco = &framework::DataModule_Library->Database1;
  Q_ICMS.setConnection(banco);
  Q_ICMS.sql().setText(sql::Q_ICMS);
  // Set before any open, so the format is applied again each time FormShow reopens the query.
  Q_ICMS.afterOpen = formataAliquotas({"ALIQUOTA", "ALIQUOTA_REDUCAO", "PERC_ST_INTERNO", "PERC_ST_MVA", "PERC_ST_REDUCAO",
                                       "ALIQUOTA_DIFERIMENTO", "ALIQUOTA_DIFERENCIAL", "ALIQUOTA_ORIGEM", "ALIQUOTA_ICMS_INTERNO"});
  Q_IPI.setConnection(banco);
  Q_IPI.sql().setText(sql::Q_IPI);
  Q_IPI.afterOpen = formataAliquotas({"ALIQUOTA"});
  Q_PISCOFINS.setConnection(banco);
  Q_PISCOFINS.sql().setText(sql::Q_PISCOFINS);
  Q_PISCOFINS.afterOpen = formataAliquotas({"ALIQUOTA_PIS", "ALIQUOTA_COFINS", "CREDITO_PRESUMIDO"});
}

TF_Nota_Entrada_Detalhe_Item_RegrasImposto::~TF_Nota_Entrada_Detalhe_Item_RegrasImposto() {
  // Called in the destructor body, while the DS_ and Q_ members still exist: the grids were given
  // the addresses of those data sources, and members are destroyed only after the body ends.
  destroyComponents();
}

void TF_Nota_Entrada_Detalhe_Item_RegrasImposto::FormShow(ui::TComponent*) {
  // The instance can be shown repeatedly with other keys, so each query is closed first, then
  // bound and opened again. After ChamaTela(12, 0, 7) the ICMS grid is opened for rule 12, the IPI
  // grid for key 0, which matches no rule, and the PIS/COFINS grid for rule 7.
  const auto abre = [](data::Query& q, const char* parametro, double chave) {
    q.close();
    q.paramByName(QString::fromLatin1(parametro)).setAsFloat(chave);
    q.open();
  };
  abre(Q_ICMS, "id_parametro_imp_ent_icms", vID_ParametroICMS);
  abre(Q_IPI, "id_parametro_imp_ent_ipi", vID_ParametroIPI);
  abre(Q_PISCOFINS, "id_parametro_imp_ent_piscofins", vID_ParametroPISCOFINS);
}

void TF_Nota_Entrada_Detalhe_Item_RegrasImposto::B_SairClick(ui::TComponent*) {
  // Ends the modal loop. The result value itself carries no meaning, as ChamaTela does not look at
  // it.
  setModalResult(ui::mrCancel);
}

void TF_Nota_Entrada_Detalhe_Item_RegrasImposto::FormResize() {
  // At the initial width of 1000 each box gets (1000 - 100) / 3 = 300. Below a width of 100 the
  // result can turn negative, for example (40 - 100) / 3 = -20, and is raised to 0 because a
  // widget cannot have a negative width.
  const int largura = (width() - 100) / 3;
  for (ui::TGroupBox* g : {gbICMS, gbIPI, gbPISCOFINS}) g->setFixedWidth(std::max(largura, 0));
}

void TF_Nota_Entrada_Detalhe_Item_RegrasImposto::resizeEvent(QResizeEvent* e) {
  // The base class handles the event first; the boxes are then fitted to the new width, also for
  // the first event that comes with showing the form.
  ui::TForm::resizeEvent(e);
  FormResize();
}

void ChamaTela(double ID_ParametroICMS, double ID_ParametroIPI, double ID_ParametroPISCOFINS) {
  // An instance left from an earlier call is reused, so all three keys are overwritten below,
  // including those passed as 0; otherwise a rule of the previous item would stay on screen.
  if (!F_Nota_Entrada_Detalhe_Item_RegrasImposto)
    F_Nota_Entrada_Detalhe_Item_RegrasImposto = new TF_Nota_Entrada_Detalhe_Item_RegrasImposto(nullptr);
  TF_Nota_Entrada_Detalhe_Item_RegrasImposto& tela = *F_Nota_Entrada_Detalhe_Item_RegrasImposto;
  tela.vID_ParametroICMS = ID_ParametroICMS;
  tela.vID_ParametroIPI = ID_ParametroIPI;
  tela.vID_ParametroPISCOFINS = ID_ParametroPISCOFINS;
  tela.ShowModal();
  tela.Close();
}

namespace {

// The launcher opens the viewer on the demo rules of category 1.
const ui::ScreenRegistration registro({QStringLiteral("TF_Nota_Entrada_Detalhe_Item_RegrasImposto"),
                                       {QStringLiteral("ID_PARAMETRO_IMP_ENT_ICMS"), QStringLiteral("ID_PARAMETRO_IMP_ENT_IPI"),
                                        QStringLiteral("ID_PARAMETRO_IMP_ENT_PISCOFINS")},
                                       {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")},
                                       [](const QStringList& k) {
                                         // The instance the launcher made goes with it, also on failure.
                                         const auto libera = [] {
                                           // ChamaTela can fail while constructing the form, in
                                           // which case there is nothing to free.
                                           if (F_Nota_Entrada_Detalhe_Item_RegrasImposto)
                                             F_Nota_Entrada_Detalhe_Item_RegrasImposto->Free();
                                         };
                                         try {
                                           // The keys arrive as text in the order of the names
                                           // registered above: ICMS, IPI, PIS/COFINS. All three
                                           // become plain numbers, so a changed order would still
                                           // compile and look up the wrong rules.
                                           ChamaTela(ui::screenKeyNumber(k[0]), ui::screenKeyNumber(k[1]),
                                                     ui::screenKeyNumber(k[2]));
                                         } catch (...) {
                                           libera();
                                           // Passes the same exception on after the cleanup, so
                                           // the launcher still learns of the failure.
                                           throw;
                                         }
                                         libera();
                                       }});

}  // namespace

}  // namespace zorda::purchasing::xmlimport
