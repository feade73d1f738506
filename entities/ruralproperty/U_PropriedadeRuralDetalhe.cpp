/*
 * Edits one rural property opened from a row of its owner's property list. Two rows stand for it:
 * the list's row in MainTable and the full row in Q_PropriedadeRural. abrePropriedade loads the
 * full row, or starts it from the list's, and salvaPropriedade copies the shared fields back and
 * has the base form write both. Distances, documents and monitoring requests hang from the id in
 * MainTable, and their posts are applied at once through afterPost. FormShow must load the
 * property before the rest, and saving from the form requires a distance row.
 */
#include "entities/ruralproperty/U_PropriedadeRuralDetalhe.h"

#include "entities/master/U_CepCadastro.h"
#include "entities/ruralproperty/EscritaNomeada.h"
#include "entities/ruralproperty/U_OrdemCompraDetalhePrioridadeMonitoramento.h"
#include "entities/ruralproperty/U_PropriedadeRuralDetalheDocumentos.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/ControlesTela.h"
#include "framework/globallib/DataSetRotinas.h"
#include "platform/printing/desktoplauncher.h"
#include "platform/printing/printerror.h"
#include "platform/ui/dbgridexits.h"
#include "platform/ui/keys.h"
#include "platform/ui/menus.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zorda::entities {

using namespace zorda::framework;
using zorda::data::DataSet;
using zorda::data::DataSetState;
using zorda::data::Query;

// Points at the open form. The screen registration at the end sets it, and the destructor clears
// it if it still points at the form being destroyed.
LibraryGlobal<TF_PropriedadeRuralDetalhe> F_PropriedadeRuralDetalhe;

namespace {

// Texts with accents must pass through UTF-8 here, as reading them as Latin-1 would garble them.
// That goes for field names too: "Endereço" has to match the alias in the SELECT letter for
// letter.
QString t(const char* s) { return QString::fromUtf8(s); }

// What the masked postal code holds when nothing is typed: five blanks, the dash, three blanks.
// Trimming it leaves "-", so a test for empty text does not catch it and the code compares with
// this constant as well.
const char* const kCepVazio = "     -   ";

// The property's row as the form names its fields: (stored column, field).
const QList<QPair<QString, QString>>& colunasPropriedade() {
  // Built on the first call and shared afterwards. The same list makes the SELECT and the write
  // statements, so a column added here is read, inserted and updated together. The id must stay
  // first, because EscritaNomeada takes the first pair as the key.
  static const QList<QPair<QString, QString>> c = [] {
    QList<QPair<QString, QString>> l = {
        {QStringLiteral("ID_PROPRIEDADE_RURAL"), QStringLiteral("ID_PROPRIEDADE_RURAL")},
        {QStringLiteral("ID_ENTIDADE"), QStringLiteral("ID_ENTIDADE")},
        {QStringLiteral("DESCRICAO"), QStringLiteral("Nome")},
        {QStringLiteral("INSCRICAO_PRODUTOR"), t("Inscrição Produtor")},
        {QStringLiteral("TELEFONE"), QStringLiteral("Telefone")},
        {QStringLiteral("ROTEIRO"), QStringLiteral("Roteiro")},
        {QStringLiteral("OBSERVACAO"), t("Observação")},
        {QStringLiteral("CEP"), QStringLiteral("CEP")},
        {QStringLiteral("ENDERECO"), t("Endereço")},
        {QStringLiteral("NUMERO"), t("Número")},
        {QStringLiteral("BAIRRO"), QStringLiteral("Bairro")},
        {QStringLiteral("CIDADE"), QStringLiteral("Cidade")},
        {QStringLiteral("UF"), QStringLiteral("UF")},
    };
    // These columns keep their own name as field name, so the controls bind to them by the stored
    // name. The names are plain ASCII, which is why Latin-1 is enough here.
    for (const char* n :
         {"CNPJ_PROPRIEDADE", "CAEPF", "NUMERO_ADEPARA", "ALIQUOTA_FUNRURAL", "HABILITADO_UE", "NIRF", "INCRA", "AREA_PROPRIEDADE",
          "TIPO_ESTABELECIMENTO", "LATITUDE", "LONGITUDE", "MUNICIPIO_PROXIMO", "ACESSO_PROPRIEDADE", "CLASSIFICACAO_PRODUTOR", "NUMERO_CAR",
          "NUMERO_TITULO", "NUMERO_INSCRICAO_FUNDEPEC", "CCIR", "NUMERO_MATRICULA", "CURRAL_APARTACAO", "EMBARCADOURO", "CONCHOS",
          "INSUMOS", "SILOS", "MAQUINAS_EQUIPAMENTO", "DEJETOS", "SUINOCULTURA", "BRETE_CONTENTACAO", "INSTALACAO_CONFINAMENTO", "BALANCA",
          "FARMACIA_VETERINARIA", "FABRICA_RACAO", "ESCRITORIO", "COLETORES_LIXO", "AVICULTURA", "PECUARIA_CRIA", "PECUARIA_RECRIA",
          "PECUARIA_ENGORDA", "PECUARIA_LEITE", "CRIACAO_ALIMENTACAO", "TIPOS_ROCADA", "TIPOS_AGUADA", "PASTAGEM", "DESTINO_ANIMAL_MORTO",
          "DESTINO_MORTO_OUTROS"})
      l.append({QLatin1String(n), QLatin1String(n)});
    return l;
  }();
  return c;
}

// One yes/no facility of the property: the column that stores it and its label in UTF-8. The table
// below drives both the radio groups on the infrastructure page and the zeros given to a new row,
// so each campo must also be listed in colunasPropriedade, or the lookup by field name finds
// nothing.
struct Infra {
  const char* campo;
  const char* rotulo;
};
const Infra kInfra[] = {{"CURRAL_APARTACAO", "Curral de Apartação"},
                        {"EMBARCADOURO", "Embarcadouro"},
                        {"CONCHOS", "Conchos para Suplementação"},
                        {"INSUMOS", "Depósito para Insumos"},
                        {"SILOS", "Silos"},
                        {"MAQUINAS_EQUIPAMENTO", "Máquinas e Equipamentos"},
                        {"DEJETOS", "Depósito de Dejetos"},
                        {"SUINOCULTURA", "Suinocultura"},
                        {"BRETE_CONTENTACAO", "Brete de Contentação"},
                        {"INSTALACAO_CONFINAMENTO", "Instalação para Confinamento"},
                        {"BALANCA", "Balança"},
                        {"FARMACIA_VETERINARIA", "Farmácia Veterinária"},
                        {"FABRICA_RACAO", "Fábrica de Ração"},
                        {"ESCRITORIO", "Escritório"},
                        {"COLETORES_LIXO", "Coletores de Lixo"},
                        {"AVICULTURA", "Avicultura"}};

}  // namespace

// ------------------------------------------------------------------ the layout form

TCF_PropriedadeRuralDetalhe::TCF_PropriedadeRuralDetalhe(TComponent* owner, const QString& name)
    : TF_DetailGrid5(owner, name.isEmpty() ? QStringLiteral("CF_PropriedadeRuralDetalhe") : name) {
  // Lays out the general-data tab alone; the derived form adds the other tabs, the queries and the
  // event handlers. The data controls are bound to DS_PropriedadeRural by field name, before the
  // query has its SQL, so the names used here must match the aliases of the SELECT built later.
  resize(820, 560);
  auto* raiz = new QVBoxLayout(ClientArea);
  PageControl1 = new TPageControl(this, ClientArea, QStringLiteral("PageControl1"));
  raiz->addWidget(PageControl1, 1);
  TabSheet1 = new TTabSheet(this, PageControl1, QStringLiteral("TabSheet1"), QStringLiteral("Dados G&erais"));
  auto* g = new QGridLayout(TabSheet1);
  // The first argument becomes the component's name, the second the field it shows. This helper
  // and the ones after it capture locals by reference, so they must not be kept beyond the
  // constructor.
  const auto edit = [&](const char* nome, const QString& campo) {
    auto* e = new TDBEdit(this, TabSheet1, QLatin1String(nome));
    e->setDataSource(&DS_PropriedadeRural);
    e->setDataField(campo);
    return e;
  };
  const auto texto = [&](const char* nome, const QString& campo) {
    auto* e = new TDBText(this, TabSheet1, QLatin1String(nome));
    e->setDataSource(&DS_PropriedadeRural);
    e->setDataField(campo);
    return e;
  };
  const auto memo = [&](const char* nome, const QString& campo) {
    auto* e = new TDBMemo(this, TabSheet1, QLatin1String(nome));
    e->setDataSource(&DS_PropriedadeRural);
    e->setDataField(campo);
    return e;
  };
  const auto rotulo = [&](const char* s) { return new TLabel(this, TabSheet1, QString(), t(s)); };
  // l is the current grid row. The last widget of a row is placed with l++, the ones before it
  // with l, so the address and its number both land on row 6 and the district starts row 7. A
  // widget added after the l++ would fall one row lower.
  int l = 0;
  DBText1 = texto("DBText1", QStringLiteral("PECUARISTA"));
  g->addWidget(rotulo("Pecuarista"), l, 0);
  g->addWidget(DBText1, l++, 1, 1, 3);
  DBEdit2 = edit("DBEdit2", QStringLiteral("Nome"));
  g->addWidget(rotulo("Propriedade Rural"), l, 0);
  g->addWidget(DBEdit2, l++, 1, 1, 3);
  DBEdit1 = edit("DBEdit1", t("Inscrição Produtor"));
  // Kept in a member, unlike most labels here, because FormShow changes its caption by country and
  // by kind of owner.
  Label2 = rotulo("Inscrição Produtor");
  Label2->setObjectName(QStringLiteral("Label2"));
  g->addWidget(Label2, l, 0);
  g->addWidget(DBEdit1, l++, 1);
  edtCNPJProdutor = edit("edtCNPJProdutor", QStringLiteral("CNPJ_PROPRIEDADE"));
  g->addWidget(rotulo("CNPJ Produtor"), l, 0);
  g->addWidget(edtCNPJProdutor, l++, 1);
  dbeCAEPF = edit("dbeCAEPF", QStringLiteral("CAEPF"));
  g->addWidget(rotulo("CAEPF"), l, 0);
  g->addWidget(dbeCAEPF, l++, 1);
  DBEdit6 = edit("DBEdit6", QStringLiteral("CEP"));
  SpeedButton8 = new TSpeedButton(this, TabSheet1, QStringLiteral("SpeedButton8"), QStringLiteral("..."));
  SpeedButton8->setToolTip(t("Consulta código do CEP"));
  sbCadastroCep = new TSpeedButton(this, TabSheet1, QStringLiteral("sbCadastroCep"), QStringLiteral("+"));
  sbCadastroCep->setToolTip(t("Cadastrar Cep"));
  {
    auto* h = new QHBoxLayout();
    h->addWidget(DBEdit6);
    h->addWidget(SpeedButton8);
    h->addWidget(sbCadastroCep);
    h->addStretch();
    g->addWidget(rotulo("CEP"), l, 0);
    g->addLayout(h, l++, 1);
  }
  DBEdit3 = edit("DBEdit3", t("Endereço"));
  DBEdit10 = edit("DBEdit10", t("Número"));
  g->addWidget(rotulo("Endereço"), l, 0);
  g->addWidget(DBEdit3, l, 1);
  g->addWidget(rotulo("Nro."), l, 2);
  g->addWidget(DBEdit10, l++, 3);
  DBEdit8 = edit("DBEdit8", QStringLiteral("Bairro"));
  g->addWidget(rotulo("Bairro"), l, 0);
  g->addWidget(DBEdit8, l++, 1);
  // City and state are shown as text, not as edits: they are filled by the postal code lookups or
  // copied from the list's row, so the user changes them by way of the postal code.
  DBText3 = texto("DBText3", QStringLiteral("Cidade"));
  DBText4 = texto("DBText4", QStringLiteral("UF"));
  g->addWidget(rotulo("Cidade"), l, 0);
  g->addWidget(DBText3, l, 1);
  g->addWidget(rotulo("UF"), l, 2);
  g->addWidget(DBText4, l++, 3);
  DBEdit7 = edit("DBEdit7", QStringLiteral("Telefone"));
  g->addWidget(rotulo("Telefone"), l, 0);
  g->addWidget(DBEdit7, l++, 1);
  DBEdit4 = edit("DBEdit4", QStringLiteral("ALIQUOTA_FUNRURAL"));
  g->addWidget(rotulo("Alíquota DESCONTO"), l, 0);
  g->addWidget(DBEdit4, l++, 1);
  lblNumeroADEPARA = rotulo("Número ADEPARA");
  lblNumeroADEPARA->setObjectName(QStringLiteral("lblNumeroADEPARA"));
  DBEdit5 = edit("DBEdit5", QStringLiteral("NUMERO_ADEPARA"));
  // Digits only (and backspace).
  DBEdit5->OnKeyPress = [](TComponent*, QChar& k) {
    // Replacing the character with a null one discards the keystroke: "7" goes through, while "-"
    // or a letter is dropped.
    if (!(k.unicode() == 8 || (k >= u'0' && k <= u'9')))
      k = QChar();
  };
  g->addWidget(lblNumeroADEPARA, l, 0);
  g->addWidget(DBEdit5, l++, 1);
  DBCheckBox1 = new TDBCheckBox(this, TabSheet1, QStringLiteral("DBCheckBox1"), t("Habilitada para União Européia"));
  DBCheckBox1->setDataSource(&DS_PropriedadeRural);
  DBCheckBox1->setDataField(QStringLiteral("HABILITADO_UE"));
  // Checked is stored as 1 and unchecked as 0. abrePropriedade starts a new row at 0, so the box
  // does not begin on a null.
  DBCheckBox1->ValueChecked = QStringLiteral("1");
  DBCheckBox1->ValueUnchecked = QStringLiteral("0");
  g->addWidget(DBCheckBox1, l++, 1);
  DBMemo1 = memo("DBMemo1", QStringLiteral("Roteiro"));
  g->addWidget(rotulo("Roteiro"), l, 0);
  g->addWidget(DBMemo1, l++, 1, 1, 3);
  DBMemo2 = memo("DBMemo2", t("Observação"));
  g->addWidget(rotulo("Observação"), l, 0);
  g->addWidget(DBMemo2, l++, 1, 1, 3);
  FirstTabField = DBEdit2;
}

// ------------------------------------------------------------------ the form

TF_PropriedadeRuralDetalhe::TF_PropriedadeRuralDetalhe(TComponent* owner)
    : TCF_PropriedadeRuralDetalhe(owner, QStringLiteral("F_PropriedadeRuralDetalhe")) {
  // Prepares everything the form needs before it is shown: SQL, write statements, tabs, grids,
  // handlers and the child dialogs. The property's queries are not opened here, since their
  // parameters come from the list's row; FormShow opens them.
  setCaption(QStringLiteral("Detalhes das Propriedades Rurais"));
  auto* db = &DataModule_Library->Database1;
  // Opened inside the customer's open transaction, whose row the list's save just wrote.
  preservaTransacaoChamador = true;

  // ---- the property's own row
  {
    // A column whose field has the same name is selected as it is, and the others get a quoted
    // alias: NIRF gives P.NIRF, while DESCRICAO gives P.DESCRICAO "Nome". The comparison minds
    // case, so CIDADE still gets the alias "Cidade".
    QStringList campos;
    for (const auto& [coluna, campo] : colunasPropriedade())
      campos << (coluna == campo ? QStringLiteral("P.") + coluna : QStringLiteral("P.%1 \"%2\"").arg(coluna, campo));
    Q_PropriedadeRural.setConnection(db);
    // The owner's name, its type and POSSUI_CNPJ come from joined tables and are not in
    // colunasPropriedade, so they are shown but not written. The joins are outer ones: a property
    // whose owner has no rancher row still opens, with POSSUI_CNPJ read as 0.
    Q_PropriedadeRural.sql().setText(QStringLiteral("SELECT %1, E.NOME PECUARISTA, E.TIPO_ENTIDADE \"Tipo_Entidade\","
                                                    " NVL(PC.POSSUI_CNPJ, 0) POSSUI_CNPJ\n"
                                                    "  FROM ZORDA_PEC.PROPRIEDADE_RURAL P\n"
                                                    "  LEFT JOIN ZORDA_VEN.ENTIDADE E ON E.ID_ENTIDADE = P.ID_ENTIDADE\n"
                                                    "  LEFT JOIN ZORDA_PEC.PECUARISTA PC ON PC.ID_ENTIDADE = P.ID_ENTIDADE\n"
                                                    " WHERE P.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL")
                                         .arg(campos.join(QStringLiteral(", "))));
    // With cached updates a post stays in memory. The row reaches the database when the OnCommit
    // handler set in FormCreate applies it, which lets the form post and go back to edit as often
    // as it needs without writing.
    Q_PropriedadeRural.setCachedUpdates(true);
    EscritaNomeada(Q_PropriedadeRural, upd_PropriedadeRural, QStringLiteral("ZORDA_PEC.PROPRIEDADE_RURAL"), colunasPropriedade());
    // The mask is put on the field at every opening. Its middle part, 1, keeps the dash in the
    // value, so the digits 12345678 are held as 12345-678, the form in which the code is then
    // looked up.
    Q_PropriedadeRural.afterOpen = [](DataSet& ds) { ds.fieldByName(QStringLiteral("CEP")).setEditMask(QStringLiteral("00000\\-000;1;_")); };
  }
  Q_ConfigZorda.setConnection(db);
  Q_ConfigZorda.sql().setText(
      QStringLiteral("SELECT CODIGO_PAIS_EMPRESA, NOMENCLATURA_INSC_PRODUTOR, UTILIZA_WEBSERVICE_CEP FROM ZORDA.CONFIG_ZORDA"));
  Q_ParametroCompraGado.setConnection(db);
  Q_ParametroCompraGado.sql().setText(QStringLiteral(
      "SELECT CODIGO_EMPRESA, NICEPLANET_ID_API, NICEPLANET_CODIGO_UNIDADE FROM ZORDA_PEC.PARAMETRO_ORDEM_COMPRA_GADO"
      " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"));

  const auto aba = [&](TPageControl* pc, const char* nome, const char* titulo) {
    return new TTabSheet(this, pc, QLatin1String(nome), t(titulo));
  };
  const auto dado = [&](QWidget* pai, const char* campo) {
    // The component is named after its field: NIRF gives dbeNIRF.
    auto* e = new TDBEdit(this, pai, QStringLiteral("dbe") + QLatin1String(campo));
    e->setDataSource(&DS_PropriedadeRural);
    e->setDataField(QLatin1String(campo));
    return e;
  };
  // itens and valores run in parallel: the label at a position is stored as the value at the same
  // position, so the two lists must keep the same length and order. "Confinamento", second in its
  // group, is stored as "O".
  const auto radio = [&](QWidget* pai, const char* nome, const char* campo, const char* titulo, QStringList itens, QStringList valores) {
    auto* r = new TDBRadioGroup(this, pai, QLatin1String(nome), t(titulo));
    r->setDataSource(&DS_PropriedadeRural);
    r->setDataField(QLatin1String(campo));
    r->Values = valores;
    r->setItems(itens);
    return r;
  };

  // ---- "Dados &Complementares"
  TabSheet3 = aba(PageControl1, "TabSheet3", "Dados &Complementares");
  {
    auto* g = new QGridLayout(TabSheet3);
    int l = 0;
    const std::pair<const char*, const char*> campos[] = {
        {"NIRF", "NIRF"},
        {"INCRA", "INCRA"},
        {"AREA_PROPRIEDADE", "Área (ha)"},
        {"LATITUDE", "Latitude"},
        {"LONGITUDE", "Longitude"},
        {"MUNICIPIO_PROXIMO", "Município Próximo"},
        {"ACESSO_PROPRIEDADE", "Acesso à Propriedade"},
        {"NUMERO_CAR", "Número CAR"},
        {"NUMERO_TITULO", "Número Título"},
        {"NUMERO_INSCRICAO_FUNDEPEC", "Inscrição FUNDEPEC"},
        {"CCIR", "CCIR"},
        {"NUMERO_MATRICULA", "Número Matrícula"},
    };
    for (const auto& [campo, rotulo] : campos) {
      auto* e = dado(TabSheet3, campo);
      // Wrapping the name in a QByteArray compares the text; two plain char pointers would compare
      // addresses. These two edits are kept in members because code elsewhere needs them by name,
      // such as the tab change that puts the focus on dbeNIRF.
      if (QByteArray(campo) == "NIRF")
        dbeNIRF = e;
      if (QByteArray(campo) == "NUMERO_CAR")
        dbeNumeroCar = e;
      g->addWidget(new TLabel(this, TabSheet3, QString(), t(rotulo)), l, 0);
      g->addWidget(e, l++, 1);
    }
    g->addWidget(radio(TabSheet3, "rgTipoEstabelecimento", "TIPO_ESTABELECIMENTO", "Tipo Estabelecimento", {t("Criação"), t("Confinamento")},
                       {QStringLiteral("C"), QStringLiteral("O")}),
                 l++, 0, 1, 2);
    auto* classificacao = new TDBComboBox(this, TabSheet3, QStringLiteral("cbClassificacaoProdutor"));
    classificacao->setDataSource(&DS_PropriedadeRural);
    classificacao->setDataField(QStringLiteral("CLASSIFICACAO_PRODUTOR"));
    classificacao->setItems({t("Proprietário"), t("Condomínio"), t("Arrendatário"), t("Comodatário"), t("Posseiro"), t("Filiação"),
                             t("Cônjude"), t("Sócio"), t("Outros")});
    g->addWidget(new TLabel(this, TabSheet3, QString(), t("Classificação Produtor")), l, 0);
    g->addWidget(classificacao, l++, 1);
    g->setRowStretch(l, 1);
  }
  tabDocumentos = aba(PageControl1, "tabDocumentos", "Documentos");
  TabSheet9 = aba(PageControl1, "TabSheet9", "D&istância");
  TabSheet4 = aba(PageControl1, "TabSheet4", "C&aracterização do Sistema Produtivo");
  {
    auto* v = new QVBoxLayout(TabSheet4);
    PageControl2 = new TPageControl(this, TabSheet4, QStringLiteral("PageControl2"));
    v->addWidget(PageControl2);
    TabSheet5 = aba(PageControl2, "TabSheet5", "Inf&ra-estrutura e Logística da Produção");
    auto* g = new QGridLayout(TabSheet5);
    int n = 0;
    // Four groups to a row: the sixth entry, with n at 5, goes to row 1, column 1. The sixteen
    // entries fill four rows.
    for (const Infra& i : kInfra) {
      auto* r = radio(TabSheet5, (QByteArray("rg") + i.campo).constData(), i.campo, i.rotulo, {t("Sim "), t("Não")},
                      {QStringLiteral("1"), QStringLiteral("0")});
      g->addWidget(r, n / 4, n % 4);
      ++n;
    }
    TabSheet6 = aba(PageControl2, "TabSheet6", "&Tipos da Exploração Pecuária");
    auto* h = new QVBoxLayout(TabSheet6);
    for (const auto& [campo, rotulo] : std::initializer_list<std::pair<const char*, const char*>>{
             {"PECUARIA_CRIA", "Cria"}, {"PECUARIA_RECRIA", "Recria"}, {"PECUARIA_ENGORDA", "Engorda"}, {"PECUARIA_LEITE", "Leite"}}) {
      auto* c = new TDBCheckBox(this, TabSheet6, QStringLiteral("cb") + QLatin1String(campo), t(rotulo));
      c->setDataSource(&DS_PropriedadeRural);
      c->setDataField(QLatin1String(campo));
      c->ValueChecked = QStringLiteral("1");
      c->ValueUnchecked = QStringLiteral("0");
      h->addWidget(c);
    }
    h->addStretch();
    TabSheet7 = aba(PageControl2, "TabSheet7", "Siste&mas de Criação e Alimentação");
    auto* s = new QVBoxLayout(TabSheet7);
    s->addWidget(radio(TabSheet7, "rgCriacaoAlimentacao", "CRIACAO_ALIMENTACAO", "Sistema de Criação e Alimentação",
                       {t("Intensivo"), t("Semi-intensivo"), t("Extensivo")}, {QStringLiteral("I"), QStringLiteral("S"), QStringLiteral("E")}));
    s->addStretch();
    TabSheet8 = aba(PageControl2, "TabSheet8", "&Pastagem/ Aguada/ Roçada");
    auto* p = new QGridLayout(TabSheet8);
    // M is taken by "Manual", so "Mecânica" is stored as E. The codes belong to this column alone:
    // in the group for dead animals E stands for "Enterramento".
    p->addWidget(radio(TabSheet8, "rgTiposRocada", "TIPOS_ROCADA", "Tipos de Roçada", {t("Manual"), t("Mecânica"), t("Herbicida"), t("Outros")},
                       {QStringLiteral("M"), QStringLiteral("E"), QStringLiteral("H"), QStringLiteral("O")}),
                 0, 0, 1, 2);
    for (const auto& [campo, rotulo, linha] : std::initializer_list<std::tuple<const char*, const char*, int>>{
             {"TIPOS_AGUADA", "Tipos de Aguada", 1}, {"PASTAGEM", "Pastagem", 2}}) {
      auto* m = new TDBMemo(this, TabSheet8, QStringLiteral("dbm") + QLatin1String(campo));
      m->setDataSource(&DS_PropriedadeRural);
      m->setDataField(QLatin1String(campo));
      p->addWidget(new TLabel(this, TabSheet8, QString(), t(rotulo)), linha, 0);
      p->addWidget(m, linha, 1);
    }
    TabSheet11 = aba(PageControl2, "TabSheet11", "&Destino dos animais mortos");
    auto* d = new QVBoxLayout(TabSheet11);
    rgDestinoAnimalMorto = radio(TabSheet11, "rgDestinoAnimalMorto", "DESTINO_ANIMAL_MORTO", "Destino dos animais mortos",
                                 {t("Cremação"), t("Enterramento"), t("Outros")}, {QStringLiteral("C"), QStringLiteral("E"), QStringLiteral("O")});
    d->addWidget(rgDestinoAnimalMorto);
    dbmDestinoOutros = new TDBMemo(this, TabSheet11, QStringLiteral("dbmDestinoOutros"));
    dbmDestinoOutros->setDataSource(&DS_PropriedadeRural);
    dbmDestinoOutros->setDataField(QStringLiteral("DESTINO_MORTO_OUTROS"));
    d->addWidget(dbmDestinoOutros);
    // The free text belongs to the "Outros" answer and is hidden for the others. Hiding does not
    // clear what was typed. The active test comes first because the field cannot be read while the
    // query is closed. FormShow applies the same rule to the row it has just opened.
    rgDestinoAnimalMorto->OnClick = [this](TComponent*) {
      dbmDestinoOutros->setVisible(Q_PropriedadeRural.isActive() &&
                                   Q_PropriedadeRural.fieldByName(QStringLiteral("DESTINO_ANIMAL_MORTO")).asString() == u"O");
    };
  }
  TabSheet2 = aba(PageControl1, "TabSheet2", "&Histórico Bloqueio");
  tabHistoricoMonitoramento = aba(PageControl1, "tabHistoricoMonitoramento", "Histórico Monitoramento");

  // Each entry carries the address of a button member, which is filled in here. The call must
  // therefore come before any line that sets a handler on those buttons.
  const auto botoes = [&](QWidget* pai, QBoxLayout* v, std::initializer_list<std::tuple<TSpeedButton**, const char*, const char*, const char*>> bs) {
    auto* h = new QHBoxLayout();
    for (const auto& [b, nome, texto, dica] : bs) {
      *b = new TSpeedButton(this, pai, QLatin1String(nome), t(texto));
      (*b)->setToolTip(t(dica));
      h->addWidget(*b);
    }
    h->addStretch();
    v->addLayout(h);
  };

  // ---- distances
  Q_Distancia.setConnection(db);
  // The company's name and the total are worked out by the SELECT and left out of the write
  // statements. NVL makes a missing part count as zero, so 12 km of asphalt with no dirt road
  // gives a total of 12, where a plain sum would give null.
  Q_Distancia.sql().setText(QStringLiteral(
      "SELECT D.ID_PROPRIEDADE_RURAL_DISTANCIA, D.ID_PROPRIEDADE_RURAL, D.CODIGO_EMPRESA, E.RAZAO_SOCIAL, D.DISTANCIA_ASFALTO,"
      " D.DISTANCIA_TERRA, NVL(D.DISTANCIA_TERRA, 0) + NVL(D.DISTANCIA_ASFALTO, 0) DISTANCIA_TOTAL\n"
      "  FROM ZORDA_PEC.PROPRIEDADE_RURAL_DISTANCIA D\n"
      "  LEFT JOIN ZORDA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = D.CODIGO_EMPRESA\n"
      " WHERE D.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL\n"
      "/* Clausula ORDER BY */\n"
      " ORDER BY D.CODIGO_EMPRESA"));
  Q_Distancia.setCachedUpdates(true);
  // The fields here have the names of their columns, so the update object can bind the parameters
  // by itself and EscritaNomeada is not needed. The OLD_ parameter finds the row by the key it was
  // read with.
  Q_Distancia.setUpdateObject(&upd_Distancia);
  upd_Distancia.insertSql().setText(QStringLiteral(
      "INSERT INTO ZORDA_PEC.PROPRIEDADE_RURAL_DISTANCIA (ID_PROPRIEDADE_RURAL_DISTANCIA, ID_PROPRIEDADE_RURAL, CODIGO_EMPRESA,"
      " DISTANCIA_ASFALTO, DISTANCIA_TERRA) VALUES (:ID_PROPRIEDADE_RURAL_DISTANCIA, :ID_PROPRIEDADE_RURAL, :CODIGO_EMPRESA,"
      " :DISTANCIA_ASFALTO, :DISTANCIA_TERRA)"));
  upd_Distancia.modifySql().setText(QStringLiteral(
      "UPDATE ZORDA_PEC.PROPRIEDADE_RURAL_DISTANCIA SET CODIGO_EMPRESA = :CODIGO_EMPRESA, DISTANCIA_ASFALTO = :DISTANCIA_ASFALTO,"
      " DISTANCIA_TERRA = :DISTANCIA_TERRA WHERE ID_PROPRIEDADE_RURAL_DISTANCIA = :OLD_ID_PROPRIEDADE_RURAL_DISTANCIA"));
  upd_Distancia.deleteSql().setText(QStringLiteral(
      "DELETE FROM ZORDA_PEC.PROPRIEDADE_RURAL_DISTANCIA WHERE ID_PROPRIEDADE_RURAL_DISTANCIA = :OLD_ID_PROPRIEDADE_RURAL_DISTANCIA"));
  // The key is drawn from the sequence as soon as the row is started, so an abandoned row leaves a
  // gap in the numbers. The property's id comes from the list's row, which ties the distance to
  // the property on screen.
  Q_Distancia.afterInsert = [this](DataSet& ds) {
    ds.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL_DISTANCIA"))
        .setValue(ProximoSequencial(QStringLiteral("ZORDA_PEC.SQ_PROPRIEDADE_RURAL_DISTANCIA")));
    ds.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).setValue(IdPropriedade());
  };
  // Runs before a distance is accepted. Since abrePropriedade leaves the property's row in edit,
  // posting a distance normally saves the property as well. salvaPropriedade does not go through
  // distanciaExige, which would try to post this same row again.
  Q_Distancia.beforePost = [this](DataSet& ds) {
    // The property is saved first, whatever becomes of the distance row.
    if (editando(Q_PropriedadeRural) || editando(*MainTable))
      salvaPropriedade();
    // Both flags mean "missing". With both missing, the row is taken as left blank and cancelled
    // without a message. With one missing, the user is told and Abort stops the post. A typed zero
    // is not missing: 12 and 0 pass, 12 and nothing do not.
    const bool asfalto = ds.fieldByName(QStringLiteral("DISTANCIA_ASFALTO")).isNull();
    const bool terra = ds.fieldByName(QStringLiteral("DISTANCIA_TERRA")).isNull();
    if (asfalto && terra) {
      ds.cancel();
      return;
    }
    if (asfalto || terra) {
      MessageDlg(t("Informe a distância corretamente! "), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
      Abort();
    }
  };
  // Writes the posted row at once, then clears the change cache so that the same change is not
  // applied again. The cast holds because the handler is given to Query objects alone.
  // SpeedButton7Click sets an equal handler by hand, since this local is out of its reach; the two
  // must be kept alike.
  const auto aplica = [](DataSet& ds) {
    auto& q = static_cast<Query&>(ds);
    q.applyUpdates();
    q.commitUpdates();
  };
  Q_Distancia.afterPost = aplica;
  Q_Distancia.afterDelete = aplica;
  {
    auto* v = new QVBoxLayout(TabSheet9);
    DBGrid2 = new TDBGrid(this, TabSheet9, QStringLiteral("DBGrid2"));
    TColumn empresa = readOnlyColumn("CODIGO_EMPRESA", "Código Empresa", 100);
    TColumn asfalto = readOnlyColumn("DISTANCIA_ASFALTO", "Distância Asfalto", 120);
    TColumn terra = readOnlyColumn("DISTANCIA_TERRA", "Distância Terra", 120);
    // Columns are made read-only by default, and just the company and the two distances are opened
    // for typing. The name and the total stay closed because they follow from these. The grid as a
    // whole starts read-only until SpeedButton5Click unlocks it.
    for (TColumn* c : {&empresa, &asfalto, &terra}) {
      c->ReadOnly = false;
      c->Editable = true;
    }
    DBGrid2->setColumns({empresa, readOnlyColumn("RAZAO_SOCIAL", "Razão Social", 240), asfalto, terra,
                         readOnlyColumn("DISTANCIA_TOTAL", "Distância Total", 120)});
    DBGrid2->setDataSource(&DS_Distancia);
    DBGrid2->ReadOnly = true;
    DBGrid2->OnTitleClick = [this](TComponent* s, int c) { CliqueTitulo(s, c); };
    v->addWidget(DBGrid2);
    botoes(TabSheet9, v, {{&SpeedButton5, "SpeedButton5", "Adiciona", "Adiciona"}, {&SpeedButton7, "SpeedButton7", "Exclui", "Exclui"}});
    SpeedButton5->OnClick = [this](TComponent* s) { SpeedButton5Click(s); };
    SpeedButton7->OnClick = [this](TComponent* s) { SpeedButton7Click(s); };
    // The grid's menu clicks the buttons, and only enabled ones.
    {
      auto* m = new TPopupMenu(this, QStringLiteral("DBGrid2Popup"));
      const std::pair<TSpeedButton*, TShortCut> itens[] = {{SpeedButton5, ShortCut(VK_INSERT)},
                                                           {SpeedButton7, ShortCut(VK_DELETE, Qt::ControlModifier)}};
      int n = 0;
      for (const auto& [b, atalho] : itens) {
        auto* item = new TMenuItem(this, m, QStringLiteral("DBGrid2Item%1").arg(++n), b->text(), atalho);
        // The pointer is copied to a plain local because a structured binding cannot be captured
        // by a lambda before C++20. The menu item then keeps its own copy, which stays valid after
        // the local array is gone.
        TSpeedButton* botao = b;
        item->OnClick = [botao](TComponent*) {
          if (botao->isEnabled())
            botao->Click();
        };
      }
      DBGrid2->PopupMenu = m;
    }
    TGridExitEvents saidas;
    // Keeps the derived columns in step while the row is being typed, as the SELECT computes them
    // only when rows are read. Outside edit it returns at once, because a field cannot be set
    // then. Leaving the company column fetches the company's name; leaving a distance renews the
    // total.
    saidas.OnColExit = [this](TComponent*, int coluna) {
      if (!editando(Q_Distancia))
        return;
      const TColumn* c = DBGrid2->column(coluna);
      if (!c)
        return;
      if (c->FieldName == QLatin1String("CODIGO_EMPRESA"))
        Q_Distancia.fieldByName(QStringLiteral("RAZAO_SOCIAL"))
            .setValue(RetornaValor(QStringLiteral("ZORDA_FIS.EMPRESA"), QStringLiteral("razao_social"), QStringLiteral("codigo_empresa"),
                                   QString(), Q_Distancia.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value()));
      else if (c->FieldName.startsWith(QLatin1String("DISTANCIA_")))
        // The two distances' decimals summed (km of two places): 0,57 and 1,13 make 1,7.
        Q_Distancia.fieldByName(QStringLiteral("DISTANCIA_TOTAL"))
            .setValue((Q_Distancia.fieldByName(QStringLiteral("DISTANCIA_ASFALTO")).asCurrency() +
                       Q_Distancia.fieldByName(QStringLiteral("DISTANCIA_TERRA")).asCurrency())
                          .toVariant());
    };
    setGridExitEvents(DBGrid2, saidas);
    // Key 114 on the company column opens the company search. Key is zeroed first, so the grid
    // does not handle the same keystroke too. A search closed without a choice leaves the row
    // alone, and edit starts only once there is a value. The company's name follows when the
    // column is left.
    DBGrid2->OnCellKeyDown = [this](TComponent*, int coluna, int& Key) {
      if (Key != 114 || !DBGrid2->column(coluna) || DBGrid2->column(coluna)->FieldName != QLatin1String("CODIGO_EMPRESA"))
        return;
      Key = 0;
      const QVariant v = F_PesquisaGlobal5->Open(
          t("SELECT codigo_empresa \"Código\", razao_social \"Razão Social\" FROM ZORDA_FIS.EMPRESA"), 1, 2, 3, pgWordSearch);
      if (!v.isValid() || v.isNull())
        return;
      if (!editando(Q_Distancia))
        Q_Distancia.edit();
      Q_Distancia.fieldByName(QStringLiteral("CODIGO_EMPRESA")).setValue(v);
    };
  }

  // ---- block history
  Q_HistoricoBloqueio.setConnection(db);
  // Newest first; the id settles the order of blocks made on the same date.
  Q_HistoricoBloqueio.sql().setText(
      QStringLiteral("SELECT H.DATA, H.MOTIVO, H.TIPO, H.USUARIO FROM ZORDA_PEC.HISTORICO_BLOQUEIO_PROPRIEDADE H"
                     " WHERE H.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL ORDER BY H.DATA DESC, H.ID_HISTORICO_BLOQUEIO DESC"));
  {
    auto* v = new QVBoxLayout(TabSheet2);
    DBGrid1 = new TDBGrid(this, TabSheet2, QStringLiteral("DBGrid1"));
    DBGrid1->setColumns({readOnlyColumn("DATA", "Data", 110), readOnlyColumn("MOTIVO", "Motivo", 300), readOnlyColumn("TIPO", "Tipo", 60),
                         readOnlyColumn("USUARIO", "Usuário", 120)});
    DBGrid1->setDataSource(&DS_HistoricoBloqueio);
    DBGrid1->ReadOnly = true;
    v->addWidget(DBGrid1);
  }

  // ---- documents
  Q_Documentos.setConnection(db);
  // The inner joins mean a document is listed when both its type and its subtype exist in the two
  // views. EXCLUIDO = 0 leaves out the documents that btnExcluirDocumentoClick marks as removed
  // instead of deleting.
  Q_Documentos.sql().setText(QStringLiteral(
      "SELECT D.ID_PROPRIEDADE_RURAL_DOCTOS, D.ID_PROPRIEDADE_RURAL, D.DESCRICAO, D.TIPO, D.SUB_TIPO, D.NUMERO, D.DATA_VALIDADE,"
      " D.NOME_ARQUIVO, D.ID_INTEGRACAO, D.URL_RETORNO_NICEPLANET, D.EXCLUIDO,"
      " T.CODIGO || ' - ' || T.DESCRICAO DESCRICAO_TIPO, S.CODIGO || ' - ' || S.DESCRICAO DESCRICAO_SUBTIPO\n"
      "  FROM ZORDA_PEC.PROPRIEDADE_RURAL_DOCUMENTOS D\n"
      "  JOIN ZORDA_PEC.V_TIPO_DOC_PROPRIEDADE_SMGEO T ON T.CODIGO = D.TIPO\n"
      "  JOIN ZORDA_PEC.V_SUBTIPO_DOC_PROPRIED_SMGEO S ON S.CODIGO = D.SUB_TIPO\n"
      " WHERE D.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL AND D.EXCLUIDO = 0\n"
      " ORDER BY D.ID_PROPRIEDADE_RURAL_DOCTOS"));
  Q_Documentos.setCachedUpdates(true);
  Q_Documentos.setUpdateObject(&upd_Documentos);
  // The insert stores the service's address and its integration id, while the update below leaves
  // them out, so changing a document here does not touch its link to the service. NOME_ARQUIVO is
  // read for the grid but is in neither statement.
  upd_Documentos.insertSql().setText(QStringLiteral(
      "INSERT INTO ZORDA_PEC.PROPRIEDADE_RURAL_DOCUMENTOS (ID_PROPRIEDADE_RURAL_DOCTOS, ID_PROPRIEDADE_RURAL, DESCRICAO, TIPO, SUB_TIPO,"
      " NUMERO, DATA_VALIDADE, URL_RETORNO_NICEPLANET, ID_INTEGRACAO, EXCLUIDO) VALUES (:ID_PROPRIEDADE_RURAL_DOCTOS, :ID_PROPRIEDADE_RURAL,"
      " :DESCRICAO, :TIPO, :SUB_TIPO, :NUMERO, :DATA_VALIDADE, :URL_RETORNO_NICEPLANET, :ID_INTEGRACAO, :EXCLUIDO)"));
  upd_Documentos.modifySql().setText(QStringLiteral(
      "UPDATE ZORDA_PEC.PROPRIEDADE_RURAL_DOCUMENTOS SET DESCRICAO = :DESCRICAO, TIPO = :TIPO, SUB_TIPO = :SUB_TIPO,"
      " DATA_VALIDADE = :DATA_VALIDADE, NUMERO = :NUMERO, EXCLUIDO = :EXCLUIDO"
      " WHERE ID_PROPRIEDADE_RURAL_DOCTOS = :OLD_ID_PROPRIEDADE_RURAL_DOCTOS"));
  upd_Documentos.deleteSql().setText(QStringLiteral(
      "DELETE FROM ZORDA_PEC.PROPRIEDADE_RURAL_DOCUMENTOS WHERE ID_PROPRIEDADE_RURAL_DOCTOS = :OLD_ID_PROPRIEDADE_RURAL_DOCTOS"));
  // EXCLUIDO starts at 0 because the list filters on it: with a null the new document would be
  // stored and then not shown. TIPO starts at 1 and can be changed in the editor.
  Q_Documentos.afterInsert = [this](DataSet& ds) {
    ds.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL_DOCTOS")).setValue(ProximoSequencial(QStringLiteral("ZORDA_PEC.SQ_PROPRIEDADE_RURAL_DOCTOS")));
    ds.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).setValue(IdPropriedade());
    ds.fieldByName(QStringLiteral("EXCLUIDO")).setValue(0);
    ds.fieldByName(QStringLiteral("TIPO")).setValue(1);
  };
  // Posts are applied at once here too. There is no afterDelete handler, so
  // btnExcluirDocumentoClick applies a deletion itself.
  Q_Documentos.afterPost = aplica;
  {
    auto* v = new QVBoxLayout(tabDocumentos);
    grdDocumentos = new TDBGrid(this, tabDocumentos, QStringLiteral("grdDocumentos"));
    grdDocumentos->setColumns({readOnlyColumn("DESCRICAO", "Descrição", 180), readOnlyColumn("NOME_ARQUIVO", "Nome Arquivo", 140),
                               readOnlyColumn("NUMERO", "Número", 90), readOnlyColumn("DESCRICAO_TIPO", "Tipo", 160),
                               readOnlyColumn("DESCRICAO_SUBTIPO", "SubTipo", 160), readOnlyColumn("DATA_VALIDADE", "Data Validade", 90),
                               readOnlyColumn("URL_RETORNO_NICEPLANET", "Arquivo Retorno NicePlanet", 220)});
    grdDocumentos->setDataSource(&DS_Documentos);
    grdDocumentos->ReadOnly = true;
    v->addWidget(grdDocumentos);
    botoes(tabDocumentos, v,
           {{&btnInserirDocumento, "btnInserirDocumento", "Incluir", "Incluir arquivo"},
            {&btnAlterarDocumentos, "btnAlterarDocumentos", "Alterar", "Altera Item"},
            {&btnExcluirDocumento, "btnExcluirDocumento", "Excluir", "Excluir Arquivo"}});
    btnInserirDocumento->OnClick = [this](TComponent* s) { btnInserirDocumentoClick(s); };
    btnAlterarDocumentos->OnClick = [this](TComponent* s) { btnAlterarDocumentosClick(s); };
    btnExcluirDocumento->OnClick = [this](TComponent* s) { btnExcluirDocumentoClick(s); };
    grdDocumentos->OnDblClick = [this](TComponent* s) { btnAlterarDocumentosClick(s); };
    // The service's address is a link: one click opens it, and only as a web address.
    grdDocumentos->OnCellClick = [this](TComponent*) {
      // Index 6 is the seventh column, the returned address, counting from zero. It is tied to the
      // column list above: a column put in before it would move the link to the wrong cell, so the
      // number must change along with the list.
      if (grdDocumentos->SelectedIndex() != 6 || !Q_Documentos.isActive() || Q_Documentos.isEmpty())
        return;
      const QString endereco = Q_Documentos.fieldByName(QStringLiteral("URL_RETORNO_NICEPLANET")).asString().trimmed();
      if (!endereco.isEmpty())
        zorda::printing::DesktopLauncher::instance().openUrl(endereco);
    };
  }

  // ---- monitoring history
  {
    // One list for the SELECT, the insert and the update. A column named here is read and written
    // in both statements, so a new one needs a matching field value in gravaMonitoramento if it is
    // to be filled. Each name serves as column and as parameter: BIOMA gives BIOMA = :BIOMA.
    static const char* const colunas[] = {
        "ID_ORDEM_COMPRA_MONITORAMENTO", "ID_ORDEM_COMPRA_GADO", "ID_PROPRIEDADE_RURAL", "ID_SOLICITACAO", "DATA_SOLICITACAO",
        "DATA_CONCLUSAO", "SITUACAO_SOLICITACAO", "ID_MONITORAMENTO", "USUARIO_SOLICITACAO", "SITUACAO_MONITORAMENTO", "MENSAGEM", "BIOMA",
        "LATITUDE", "LONGITUDE", "COORDENADAS_ALTERADAS", "PARECER", "TIPO_MONITORAMENTO", "DATA_MONITORAMENTO", "ANOTACOES", "STATUS",
        "LATITUDE_DECIMAL", "LONGITUDE_DECIMAL", "ID_SMBA", "COMERCIALIZACAO", "DATA_CADASTRO_PARTIDA", "USUARIO_ALTERACAO_PERTIDA",
        "BLOCKCHAINHASH", "ANALISE_CARTOGRAFICA_COMPL", "ANALISE_CARTOGRAFICA_PARECER", "LINK_PDF_RESULTADO"};
    QStringList todas, valores, sets;
    for (const char* c : colunas) {
      todas << QLatin1String(c);
      valores << u':' + QLatin1String(c);
      sets << QStringLiteral("%1 = :%1").arg(QLatin1String(c));
    }
    // Texts for the status codes, computed when reading and absent from the write statements. A
    // code outside the listed ones gives a null text.
    const QString descricoes = QStringLiteral(
        ", CASE M.SITUACAO_SOLICITACAO WHEN '0' THEN 'Em Aberto' WHEN '1' THEN 'Em Análise' WHEN '2' THEN 'Respondida'"
        " WHEN '3' THEN 'Dados Insuficientes' END DESCRICAO_SOLICITACAO"
        ", CASE M.SITUACAO_MONITORAMENTO WHEN '0' THEN 'Em Aberto' WHEN '1' THEN 'Liberado' WHEN '2' THEN 'Alerta'"
        " WHEN '3' THEN 'Bloqueado' END DESCRICAO_MONITORAMENTO");
    QStringList m;
    for (const QString& c : todas)
      m << QStringLiteral("M.") + c;
    Q_Monitoramento.setConnection(db);
    // The first half takes requests made through a purchase order of this property, the second
    // those made on the property without an order. The IS NULL test keeps the halves apart, so
    // UNION ALL repeats no row. Each half has its own parameter for the same id, and
    // AbreMonitoramento must set both. The descending order matters: other methods take the first
    // row as the latest request.
    Q_Monitoramento.sql().setText(QStringLiteral("SELECT * FROM (\n"
                                                 "SELECT %1%2\n"
                                                 "  FROM ZORDA_PEC.ORDEM_COMPRA_MONITORAMENTO M\n"
                                                 "  JOIN ZORDA_PEC.ORDEM_COMPRA_GADO O ON O.ID_ORDEM_COMPRA_GADO = M.ID_ORDEM_COMPRA_GADO\n"
                                                 " WHERE O.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL\n"
                                                 "UNION ALL\n"
                                                 "SELECT %1%2\n"
                                                 "  FROM ZORDA_PEC.ORDEM_COMPRA_MONITORAMENTO M\n"
                                                 " WHERE M.ID_ORDEM_COMPRA_GADO IS NULL AND M.ID_PROPRIEDADE_RURAL = :ID_PROPRIEDADE_RURAL2)\n"
                                                 " ORDER BY ID_ORDEM_COMPRA_MONITORAMENTO DESC")
                                      .arg(m.join(QStringLiteral(", ")), t(descricoes.toUtf8().constData())));
    Q_Monitoramento.setCachedUpdates(true);
    Q_Monitoramento.setUpdateObject(&upd_Monitoramento);
    upd_Monitoramento.insertSql().setText(QStringLiteral("INSERT INTO ZORDA_PEC.ORDEM_COMPRA_MONITORAMENTO (%1) VALUES (%2)")
                                              .arg(todas.join(QStringLiteral(", ")), valores.join(QStringLiteral(", "))));
    upd_Monitoramento.modifySql().setText(QStringLiteral("UPDATE ZORDA_PEC.ORDEM_COMPRA_MONITORAMENTO SET %1"
                                                         " WHERE ID_ORDEM_COMPRA_MONITORAMENTO = :OLD_ID_ORDEM_COMPRA_MONITORAMENTO")
                                              .arg(sets.join(QStringLiteral(", "))));
    upd_Monitoramento.deleteSql().setText(QStringLiteral(
        "DELETE FROM ZORDA_PEC.ORDEM_COMPRA_MONITORAMENTO WHERE ID_ORDEM_COMPRA_MONITORAMENTO = :OLD_ID_ORDEM_COMPRA_MONITORAMENTO"));
  }
  // No purchase order is set, so a request started here comes back through the second half of the
  // SELECT, which needs the property's id filled in as it is here.
  Q_Monitoramento.afterInsert = [this](DataSet& ds) {
    ds.fieldByName(QStringLiteral("ID_ORDEM_COMPRA_MONITORAMENTO"))
        .setValue(ProximoSequencial(QStringLiteral("ZORDA_PEC.SQ_ORDEM_COMPRA_MONITORAMENTO")));
    ds.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).setValue(IdPropriedade());
    ds.fieldByName(QStringLiteral("USUARIO_SOLICITACAO")).setValue(RetornaUsuario());
  };
  Q_Monitoramento.afterPost = aplica;
  {
    auto* v = new QVBoxLayout(tabHistoricoMonitoramento);
    grdMonitoramento = new TcxGridDBBandedTableView(this, tabHistoricoMonitoramento, QStringLiteral("grdMonitoramento"));
    // The band tells apart columns with the same title: "Data" and "Situação" occur under both the
    // request and the monitoring.
    const auto col = [](const char* campo, const char* titulo, const char* banda, int largura, bool memo = false) {
      TColumn c = readOnlyColumn(campo, titulo, largura);
      c.Band = QString::fromUtf8(banda);
      c.Memo = memo;
      return c;
    };
    const char* s = "Solicitação";
    const char* mo = "Monitoramento";
    grdMonitoramento->setColumns(
        {col("ID_SOLICITACAO", "ID", s, 60), col("DATA_SOLICITACAO", "Data", s, 120), col("DESCRICAO_SOLICITACAO", "Situação", s, 120),
         col("USUARIO_SOLICITACAO", "Usuário", s, 90), col("ID_MONITORAMENTO", "ID", mo, 60), col("DATA_CONCLUSAO", "Data", mo, 120),
         col("DESCRICAO_MONITORAMENTO", "Situação", mo, 100), col("BIOMA", "Bioma", mo, 100), col("LATITUDE", "Latitude", mo, 80),
         col("LONGITUDE", "Longitude", mo, 80), col("COORDENADAS_ALTERADAS", "Coordenadas Alteradas", mo, 80),
         col("PARECER", "Parecer", mo, 200, true), col("TIPO_MONITORAMENTO", "Tipo", mo, 100), col("DATA_MONITORAMENTO", "Data", mo, 120),
         col("ANOTACOES", "Anotações", mo, 200, true), col("STATUS", "Status", mo, 80), col("LATITUDE_DECIMAL", "Latitude Decimal", mo, 80),
         col("LONGITUDE_DECIMAL", "Longitude Decimal", mo, 80), col("ID_SMBA", "ID SMBA", mo, 80),
         col("COMERCIALIZACAO", "Comercialização", mo, 80), col("DATA_CADASTRO_PARTIDA", "Data Partida", mo, 120),
         col("USUARIO_ALTERACAO_PERTIDA", "Usuário Partida", mo, 90), col("BLOCKCHAINHASH", "Código Hash", mo, 120),
         col("ANALISE_CARTOGRAFICA_COMPL", "Analise Cartográfica Complementar", mo, 150),
         col("ANALISE_CARTOGRAFICA_PARECER", "Analise Cartográfica Receber", mo, 150),
         col("LINK_PDF_RESULTADO", "Arquivo Retorno NicePlanet", mo, 220), col("MENSAGEM", "Mensagem", "", 220, true)});
    grdMonitoramento->setDataSource(&DS_Monitoramento);
    grdMonitoramento->ReadOnly = true;
    v->addWidget(grdMonitoramento);
    // The result's address is a link: one click opens it, and only as a web address.
    grdMonitoramento->OnCellClick = [this](TComponent*) {
      // The column is found by its field name, so this link keeps working if the columns are
      // reordered. The address is trimmed before the test, and a blank one opens nothing.
      const TColumn* c = grdMonitoramento->column(grdMonitoramento->SelectedIndex());
      if (!c || c->FieldName != QLatin1String("LINK_PDF_RESULTADO") || !Q_Monitoramento.isActive() || Q_Monitoramento.isEmpty())
        return;
      const QString endereco = Q_Monitoramento.fieldByName(QStringLiteral("LINK_PDF_RESULTADO")).asString().trimmed();
      if (!endereco.isEmpty())
        zorda::printing::DesktopLauncher::instance().openUrl(endereco);
    };
    botoes(tabHistoricoMonitoramento, v,
           {{&btnIntegracaoNicePlanet, "btnIntegracaoNicePlanet", "Monitoramento NicePlanet", "Solicitar Monitoramento"}});
    btnIntegracaoNicePlanet->OnClick = [this](TComponent* s) { btnIntegracaoNicePlanetClick(s); };
  }

  // The first tab's buttons and the tab changes.
  DBEdit6->OnExit = [this](TComponent* s) { DBEdit6Exit(s); };
  // Key 114 in the postal code does the same as its search button.
  DBEdit6->OnKeyDown = [this](TComponent*, int& Key, Qt::KeyboardModifiers) {
    if (Key == 114) {
      Key = 0;
      SpeedButton8->Click();
    }
  };
  SpeedButton8->OnClick = [this](TComponent* s) { SpeedButton8Click(s); };
  sbCadastroCep->OnClick = [this](TComponent* s) { sbCadastroCepClick(s); };
  // Focus goes to a control only when it is visible. The production tab has pages of its own and
  // goes back to the first of them each time it is chosen.
  PageControl1->OnChange = [this](TComponent*) {
    TTabSheet* a = PageControl1->ActivePage();
    if (a == TabSheet1 && DBEdit2->isVisible())
      DBEdit2->setFocus();
    else if (a == TabSheet3 && dbeNIRF->isVisible())
      dbeNIRF->setFocus();
    else if (a == TabSheet2 && DBGrid1->isVisible())
      DBGrid1->setFocus();
    else if (a == TabSheet4)
      PageControl2->setActivePage(TabSheet5);
  };

  // The dialogs are created once, owned by this form, and reused at every click, so what was left
  // in them last time is still there. The address in F_CEP->Dados is likewise shared by the
  // lookups and by ValidaCEP.
  F_CEP = zorda::ui::create<zorda::framework::services::TF_CEP>(this);
  F_Documentos = zorda::ui::create<TF_PropriedadeRuralDetalheDocumentos>(this);
  F_Prioridade = zorda::ui::create<TF_OrdemCompraDetalhePrioridadeMonitoramento>(this);
}

TF_PropriedadeRuralDetalhe::~TF_PropriedadeRuralDetalhe() {
  // The controls go first, while the queries and data sources they are bound to still exist. Those
  // are members, and C++ destroys members after this body but before the base class, so leaving
  // the controls to the base would leave them bound to objects already gone.
  destroyComponents();
  if (F_PropriedadeRuralDetalhe == this)
    F_PropriedadeRuralDetalhe = nullptr;
}

void TF_PropriedadeRuralDetalhe::FormCreate(TComponent* Sender) {
  TCF_PropriedadeRuralDetalhe::FormCreate(Sender);
  // The list row and the property's row are written in one transaction.
  OnCommit = [this](bool excluindo) {
    // This is where the property's cached row is written, when the base form commits. On a
    // deletion it is skipped, so no pending edit of the property is sent along with the removal of
    // the list's row.
    if (!excluindo && Q_PropriedadeRural.isActive())
      Q_PropriedadeRural.applyUpdates();
  };
}

bool TF_PropriedadeRuralDetalhe::editando(const DataSet& q) const {
  // Used as a guard before post, cancel and field changes, which need a row in edit or insert. A
  // closed query counts as not being edited.
  return q.isActive() && (q.state() == DataSetState::Edit || q.state() == DataSetState::Insert);
}

double TF_PropriedadeRuralDetalhe::IdPropriedade() const {
  // The id comes from the list's row, not from Q_PropriedadeRural, so it is known before that
  // query opens and while its row is still being started. Without a list it is 0.
  return MainTable ? MainTable->fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).asFloat() : 0;
}

bool TF_PropriedadeRuralDetalhe::PertenceAOutraEntidade(double IdPropriedadeRural, double IdEntidade) {
  // A property stored without an owner counts as another's. The null test has to be written out,
  // because in SQL a null compared with <> is not true and the row would be missed. An id not
  // stored yet counts zero rows and passes, which is what lets a new property be opened.
  Query q(&DataModule_Library->Database1);
  q.sql().setText(QStringLiteral("SELECT COUNT(*) FROM ZORDA_PEC.PROPRIEDADE_RURAL WHERE ID_PROPRIEDADE_RURAL = :ID"
                                 " AND (ID_ENTIDADE IS NULL OR ID_ENTIDADE <> :ENTIDADE)"));
  q.paramByName(QStringLiteral("ID")).setValue(IdPropriedadeRural);
  q.paramByName(QStringLiteral("ENTIDADE")).setValue(IdEntidade);
  q.open();
  return q.field(0).asInteger() > 0;
}

QString TF_PropriedadeRuralDetalhe::MensagemOutraEntidade(double IdPropriedadeRural) {
  // Fixed notation without decimals: the default format of a double would show 1234567 as
  // 1.23457e+06.
  return t("A propriedade rural %1 pertence a outra entidade e não pode ser aberta por este cliente.")
      .arg(QString::number(IdPropriedadeRural, 'f', 0));
}

void TF_PropriedadeRuralDetalhe::abrePropriedade() {
  // Changes left from an earlier opening are dropped first, since the same form is shown again for
  // a new record. The ownership check is repeated at each opening, and on refusal the query stays
  // closed. FormShow and the closing methods test recusada_, or that the query is active, before
  // they use the row.
  const double id = IdPropriedade();
  const double entidade = MainTable->fieldByName(QStringLiteral("ID_ENTIDADE")).asFloat();
  if (Q_PropriedadeRural.isActive())
    Q_PropriedadeRural.cancelUpdates();
  Q_PropriedadeRural.close();
  recusada_ = PertenceAOutraEntidade(id, entidade);
  if (recusada_) {
    MessageDlg(MensagemOutraEntidade(id), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    return;
  }
  Q_PropriedadeRural.paramByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).setValue(id);
  Q_PropriedadeRural.open();
  if (!Q_PropriedadeRural.isEmpty()) {
    // The row is kept in edit for as long as the form is open, so later code has to post it before
    // its values can be cached and written.
    Q_PropriedadeRural.edit();
    return;
  }
  // The property's first opening: its row starts from the list's.
  Q_PropriedadeRural.insert();
  auto& p = Q_PropriedadeRural;
  // Reads from the list's row. The names differ in one place: the list says "Fone" where the
  // property's row says "Telefone". salvaPropriedade makes the same match in the other direction.
  const auto de = [&](const char* campo) { return MainTable->fieldByName(QString::fromUtf8(campo)).value(); };
  p.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).setValue(id);
  p.fieldByName(QStringLiteral("ID_ENTIDADE")).setValue(entidade);
  p.fieldByName(QStringLiteral("Nome")).setValue(de("Nome"));
  p.fieldByName(QStringLiteral("CEP")).setValue(de("CEP"));
  p.fieldByName(t("Endereço")).setValue(de("Endereço"));
  p.fieldByName(QStringLiteral("Telefone")).setValue(de("Fone"));
  p.fieldByName(QStringLiteral("Cidade")).setValue(de("Cidade"));
  p.fieldByName(QStringLiteral("UF")).setValue(de("UF"));
  // A new row gets explicit zeros, so the radio groups start on "Não" and the check boxes
  // unchecked instead of on null, which matches neither stored value.
  for (const Infra& i : kInfra)
    p.fieldByName(QLatin1String(i.campo)).setValue(0);
  for (const char* c : {"HABILITADO_UE", "PECUARIA_CRIA", "PECUARIA_RECRIA", "PECUARIA_ENGORDA", "PECUARIA_LEITE"})
    p.fieldByName(QLatin1String(c)).setValue(0);
  // A row started in memory has not passed through the SELECT, so its joined fields are empty.
  // They are fetched here because the owner's name is shown at the top and the other two decide
  // the caption of Label2 in FormShow.
  Query e(&DataModule_Library->Database1);
  e.sql().setText(QStringLiteral("SELECT E.NOME, E.TIPO_ENTIDADE, NVL(PC.POSSUI_CNPJ, 0) FROM ZORDA_VEN.ENTIDADE E"
                                 " LEFT JOIN ZORDA_PEC.PECUARISTA PC ON PC.ID_ENTIDADE = E.ID_ENTIDADE WHERE E.ID_ENTIDADE = :ID"));
  e.paramByName(QStringLiteral("ID")).setValue(entidade);
  e.open();
  if (!e.isEmpty()) {
    p.fieldByName(QStringLiteral("PECUARISTA")).setValue(e.field(0).value());
    p.fieldByName(QStringLiteral("Tipo_Entidade")).setValue(e.field(1).value());
    p.fieldByName(QStringLiteral("POSSUI_CNPJ")).setValue(e.field(2).value());
  }
}

void TF_PropriedadeRuralDetalhe::FormShow(TComponent* Sender) {
  // The base form is prepared first, as MainTable must stand on the right row before
  // abrePropriedade reads its id. Everything below depends on the property being open: the
  // caption, the "Outros" memo and the state rule read its fields. B_NovoClick calls this method
  // again to load a new record.
  TF_DetailGrid5::FormShow(Sender);
  abrePropriedade();
  if (recusada_) {
    // On refusal the modal result ends the dialog as cancelled, and the side lists are not loaded.
    setModalResult(mrCancel);
    return;
  }
  Q_ConfigZorda.close();
  Q_ConfigZorda.open();
  const auto& p = Q_PropriedadeRural;
  // Three cases in order. Outside country code 55, the configured term is used if there is one.
  // Otherwise an owner of type "F" with POSSUI_CNPJ equal to 1 gets "Inscrição Estadual". The rest
  // get "Inscrição Produtor", including a foreign company without a configured term.
  if (Q_ConfigZorda.fieldByName(QStringLiteral("CODIGO_PAIS_EMPRESA")).asFloat() != 55 &&
      !Q_ConfigZorda.fieldByName(QStringLiteral("NOMENCLATURA_INSC_PRODUTOR")).isNull())
    Label2->setCaption(Q_ConfigZorda.fieldByName(QStringLiteral("NOMENCLATURA_INSC_PRODUTOR")).asString());
  else if (p.fieldByName(QStringLiteral("Tipo_Entidade")).asString() == u"F" && p.fieldByName(QStringLiteral("POSSUI_CNPJ")).asFloat() == 1)
    Label2->setCaption(t("Inscrição Estadual"));
  else
    Label2->setCaption(t("Inscrição Produtor"));
  PageControl1->setActivePage(TabSheet1);
  if (DBEdit2->isVisible())
    DBEdit2->setFocus();
  dbmDestinoOutros->setVisible(p.fieldByName(QStringLiteral("DESTINO_ANIMAL_MORTO")).asString() == u"O");
  AbreDistancias();
  AplicaRegraAdepara();
  AbreDocumentos();
  AbreMonitoramento();
  Q_HistoricoBloqueio.close();
  Q_HistoricoBloqueio.paramByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).setValue(IdPropriedade());
  Q_HistoricoBloqueio.open();
  Q_ParametroCompraGado.close();
  Q_ParametroCompraGado.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(RetornaEmpresa());
  Q_ParametroCompraGado.open();
}

void TF_PropriedadeRuralDetalhe::AbreDistancias() {
  // The query is closed, given the current id and opened again, so the rows are read afresh.
  // Rereading also renews the company's name and the total. The lists of documents and of requests
  // follow the same pattern.
  Q_Distancia.close();
  Q_Distancia.paramByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).setValue(IdPropriedade());
  Q_Distancia.open();
}

void TF_PropriedadeRuralDetalhe::AbreDocumentos() {
  Q_Documentos.close();
  Q_Documentos.paramByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).setValue(IdPropriedade());
  Q_Documentos.open();
}

void TF_PropriedadeRuralDetalhe::AbreMonitoramento() {
  Q_Monitoramento.close();
  Q_Monitoramento.paramByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).setValue(IdPropriedade());
  Q_Monitoramento.paramByName(QStringLiteral("ID_PROPRIEDADE_RURAL2")).setValue(IdPropriedade());
  Q_Monitoramento.open();
  AtualizaHint();
}

void TF_PropriedadeRuralDetalhe::AtualizaHint() {
  // Moves to the latest request, so the grid's position is lost. If that request has no monitoring
  // id yet, the tip offers to consult it, otherwise to make a new one. The tip is just text: what
  // the click does is decided in btnIntegracaoNicePlanetClick from the request's status.
  if (Q_Monitoramento.isActive())
    Q_Monitoramento.first();
  const bool consulta = Q_Monitoramento.isActive() && !Q_Monitoramento.isEmpty() &&
                        Q_Monitoramento.fieldByName(QStringLiteral("ID_MONITORAMENTO")).asString().isEmpty();
  btnIntegracaoNicePlanet->setToolTip(consulta ? QStringLiteral("Consultar Monitoramento") : QStringLiteral("Solicitar Monitoramento"));
}

void TF_PropriedadeRuralDetalhe::AplicaRegraAdepara() {
  // The ADEPARA number applies to the state "PA" alone. This must be called after each change of
  // the state, as the two lookups and FormShow do. The field is hidden, not cleared, so a stored
  // number survives.
  const bool pa = Q_PropriedadeRural.isActive() && Q_PropriedadeRural.fieldByName(QStringLiteral("UF")).asString() == QLatin1String("PA");
  lblNumeroADEPARA->setVisible(pa);
  DBEdit5->setVisible(pa);
}

// ------------------------------------------------------------------ postal code

QString TF_PropriedadeRuralDetalhe::cepDigitado() const { return DBEdit6->text(); }

void TF_PropriedadeRuralDetalhe::preencheEndereco(const zorda::framework::services::TDadosCEP& d) {
  // Overwrites street, district, city and state with what the service returned, even where
  // something was typed. The number and the postal code are left alone; a caller that has a new
  // code must set it itself.
  auto& p = Q_PropriedadeRural;
  if (!editando(p))
    p.edit();
  p.fieldByName(t("Endereço")).setValue(d.Endereco);
  p.fieldByName(QStringLiteral("Bairro")).setValue(d.Bairro);
  p.fieldByName(QStringLiteral("Cidade")).setValue(d.Municipio);
  p.fieldByName(QStringLiteral("UF")).setValue(d.UF);
  AplicaRegraAdepara();
  if (DBEdit3->isVisible())
    DBEdit3->setFocus();
}

void TF_PropriedadeRuralDetalhe::DBEdit6Exit(TComponent*) {
  auto& p = Q_PropriedadeRural;
  // Nothing is looked up when the row is not being edited or the code is blank, with or without
  // the mask's dash.
  const QString texto = cepDigitado();
  if (!editando(p) || texto == QLatin1String(kCepVazio) || texto.trimmed().isEmpty())
    return;
  auto& cep = p.fieldByName(QStringLiteral("CEP"));
  // An unchanged code in a stored property returns here, so passing through the field does not
  // overwrite an address corrected by hand. A row being inserted has no stored value to compare
  // with and is looked up each time the field is left.
  if (p.state() == DataSetState::Edit && cep.asString() == cep.oldValue().toString())
    return;
  const QString valor = cep.asString();
  // Without the web service, the city, the state and the street come from the local tables. The
  // district is not filled on this path. A code not found there leaves the address as it was.
  if (Q_ConfigZorda.fieldByName(QStringLiteral("UTILIZA_WEBSERVICE_CEP")).asFloat() != 1) {
    Query q(&DataModule_Library->Database1);
    q.sql().setText(QStringLiteral("SELECT C.DESCRICAO, C.UF FROM ZORDA_FIN.CEP CEP JOIN ZORDA_FIN.CIDADE C ON CEP.CODIGO_CIDADE = C.ID_CIDADE"
                                   " WHERE CEP.CEP = :CEP"));
    q.paramByName(QStringLiteral("CEP")).setValue(valor);
    q.open();
    if (!q.isEmpty()) {
      p.fieldByName(QStringLiteral("Cidade")).setValue(q.field(0).value());
      p.fieldByName(QStringLiteral("UF")).setValue(q.field(1).value());
      p.fieldByName(t("Endereço"))
          .setValue(RetornaValor(QStringLiteral("ZORDA_FIN.CEP"), QStringLiteral("Logradouro"), QStringLiteral("CEP"), QString(), valor)
                        .toString());
      AplicaRegraAdepara();
    }
    Query v(&DataModule_Library->Database1);
    v.sql().setText(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.CEP CEP JOIN ZORDA_FIN.CIDADE C ON C.CODIGO = CEP.CODIGO_CIDADE"
                                   " WHERE CEP.CEP = :CEP"));
    v.paramByName(QStringLiteral("CEP")).setValue(valor);
    v.open();
    if (v.field(0).asInteger() == 0)
      MessageDlg(t("CEP Inválido!!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    return;
  }
  // 0 means found, with the address in F_CEP->Dados; -1 means the code does not exist; another
  // value is a failure of the call. In both bad cases the focus goes back to the code and the
  // address stays as it was.
  const int r = F_CEP->Consulta(valor);
  if (r == -1) {
    MessageDlg(t("CEP não encontrado!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    DBEdit6->setFocus();
    return;
  }
  if (r != 0) {
    MessageDlg(t("Falha na Comunicação!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    DBEdit6->setFocus();
    return;
  }
  preencheEndereco(F_CEP->Dados);
}

void TF_PropriedadeRuralDetalhe::SpeedButton8Click(TComponent*) {
  // Key 114 in the postal code also arrives here through Click, so the state of the button is
  // checked again.
  if (!SpeedButton8->isEnabled())
    return;
  auto& p = Q_PropriedadeRural;
  if (Q_ConfigZorda.fieldByName(QStringLiteral("UTILIZA_WEBSERVICE_CEP")).asFloat() != 1) {
    // The local search returns just the code. It is put in the field and DBEdit6Exit is called as
    // if the user had typed it, so the address is filled by the same rules, including the early
    // return when the code is the stored one.
    const QVariant v = F_PesquisaGlobal5->Open(
        t("SELECT CEP.CEP \"CEP\", CEP.LOGRADOURO \"Logradouro\", C.DESCRICAO \"Cidade\", C.UF \"Estado\""
          " FROM ZORDA_FIN.CEP CEP JOIN ZORDA_FIN.CIDADE C ON C.ID_CIDADE = CEP.CODIGO_CIDADE"),
        1, 1, 1, pgWordSearch);
    if (!v.isValid() || v.isNull())
      return;
    if (!editando(p))
      p.edit();
    p.fieldByName(QStringLiteral("CEP")).setValue(v);
    DBEdit6Exit(DBEdit6);
    return;
  }
  const int r = F_CEP->Pesquisa();
  // -2 ends the search without a message and leaves the row untouched. The other codes read as in
  // DBEdit6Exit.
  if (r == -2)
    return;
  if (r == -1) {
    MessageDlg(t("CEP não encontrado!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    return;
  }
  if (r != 0) {
    MessageDlg(t("Falha na Comunicação!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    if (DBEdit6->isVisible())
      DBEdit6->setFocus();
    return;
  }
  if (!editando(p))
    p.edit();
  // The code is set here because preencheEndereco does not write it. The service has already
  // returned the whole address, so no second lookup is made.
  p.fieldByName(QStringLiteral("CEP")).setValue(F_CEP->Dados.CEP);
  preencheEndereco(F_CEP->Dados);
}

void TF_PropriedadeRuralDetalhe::sbCadastroCepClick(TComponent*) {
  // This form is made anew for each use, unlike the dialogs created in the constructor, so it must
  // be released on both paths. The exception is passed on after the release.
  auto* f = zorda::ui::create<TF_CepCadastro>(this);
  try {
    f->ShowModal();
  } catch (...) {
    f->Release();
    throw;
  }
  f->Release();
}

bool TF_PropriedadeRuralDetalhe::ValidaCEP(const QString& CEP) {
  // Besides answering, this fills F_CEP->Dados with the address found, replacing the result of an
  // earlier lookup. When the code is not in the local tables, Dados is left unchanged. The columns
  // are read by position, so their order in the SELECT must match the numbers below.
  Query q(&DataModule_Library->Database1);
  q.sql().setText(QStringLiteral("SELECT C.ID_CIDADE, C.CODIGO_MUNICIPIO_IBGE, CEP.CEP, CEP.LOGRADOURO, C.UF, C.DESCRICAO, CEP.BAIRRO"
                                 " FROM ZORDA_FIN.CEP CEP JOIN ZORDA_FIN.CIDADE C ON C.ID_CIDADE = CEP.CODIGO_CIDADE WHERE CEP.CEP = :CEP"));
  q.paramByName(QStringLiteral("CEP")).setValue(CEP);
  q.open();
  if (q.isEmpty())
    return false;
  auto& d = F_CEP->Dados;
  d.IDCidade = q.field(0).asFloat();
  d.CodigoMunicipio = q.field(1).asString();
  d.CEP = q.field(2).asString();
  d.Endereco = q.field(3).asString();
  d.UF = q.field(4).asString();
  d.Municipio = q.field(5).asString();
  d.Bairro = q.field(6).asString();
  return true;
}

void TF_PropriedadeRuralDetalhe::FormCloseQuery(TComponent* Sender, bool& CanClose) {
  // The base form may already have refused to close, and a refused property has no row to check. A
  // blank postal code is accepted; a filled one must exist in the local tables, or the form stays
  // open.
  TF_DetailGrid5::FormCloseQuery(Sender, CanClose);
  if (!CanClose || recusada_ || !Q_PropriedadeRural.isActive())
    return;
  const QString cep = Q_PropriedadeRural.fieldByName(QStringLiteral("CEP")).asString();
  if (!cep.trimmed().isEmpty() && cep != QLatin1String(kCepVazio) && !ValidaCEP(cep)) {
    MessageDlg(t("CEP não encontrado!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    CanClose = false;
    return;
  }
  // A pending distance row goes before the close question; a change of the property is a change of
  // the list's row, which the question is about.
  postaDistancia();
}

// ------------------------------------------------------------------ distances

void TF_PropriedadeRuralDetalhe::postaDistancia() {
  // The post runs the query's own handlers: beforePost checks the distances and saves the
  // property, afterPost writes the row. If beforePost aborts, the exception leaves through the
  // caller, which stops the save or the close under way.
  if (!editando(Q_Distancia))
    return;
  Q_Distancia.post();
}

void TF_PropriedadeRuralDetalhe::SpeedButton5Click(TComponent*) {
  // Unlocks the grid, which starts read-only. If a row is already being typed, it is kept and no
  // second one is started. A new row gets its key and property id in afterInsert, and typing
  // begins in the company column.
  DBGrid2->ReadOnly = false;
  if (!editando(Q_Distancia)) {
    Q_Distancia.append();
    DBGrid2->setSelectedIndex(0);
  }
}

void TF_PropriedadeRuralDetalhe::SpeedButton7Click(TComponent*) {
  if (!Q_Distancia.isActive() || Q_Distancia.isEmpty())
    return;
  if (MessageDlg(t("Deseja excluir registro?"), TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  TrechoTransacao trecho(&DataModule_Library->Database1, QStringLiteral("EXCLUI_DISTANCIA"));
  try {
    // The usual handler is taken off, because it would apply the deletion and clear the cache in
    // one go. Here the cache must survive until the database has committed, so that cancelUpdates
    // can still bring the row back if something fails.
    Q_Distancia.afterDelete = nullptr;
    Q_Distancia.deleteRecord();
    Q_Distancia.applyUpdates();
    if (DataModule_Library->Database1.inTransaction())
      DataModule_Library->Database1.commit();
  } catch (const std::exception& e) {
    // Undoes the database's part first, then the cached deletion, so the grid shows the row again.
    // The handler is put back before the message and the return; without it, later deletions would
    // stay in the cache unwritten.
    trecho.desfaz();
    Q_Distancia.cancelUpdates();
    Q_Distancia.afterDelete = [](DataSet& ds) {
      auto& q = static_cast<Query&>(ds);
      q.applyUpdates();
      q.commitUpdates();
    };
    MessageDlg(zorda::ui::exceptionText(e), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    return;
  }
  // The cache is cleared only after the commit has gone through. The handler is then restored with
  // the same body as the one set in the constructor.
  Q_Distancia.commitUpdates();
  Q_Distancia.afterDelete = [](DataSet& ds) {
    auto& q = static_cast<Query&>(ds);
    q.applyUpdates();
    q.commitUpdates();
  };
}

// ------------------------------------------------------------------ saving

void TF_PropriedadeRuralDetalhe::salvaPropriedade() {
  // The order matters. The property's row is posted to its cache first, so the values copied to
  // the list and those written later are the final ones. MainTable is put in edit if needed, which
  // also gives the base form a changed row to save when the edit was in the property alone.
  auto& p = Q_PropriedadeRural;
  if (editando(p))
    p.post();
  // The list shows what the property's row holds.
  if (!editando(*MainTable))
    MainTable->edit();
  // Pairs of list field and property field. Just these six are held in both rows; the phone is the
  // one whose names differ.
  const std::pair<const char*, const char*> copia[] = {{"Nome", "Nome"},     {"CEP", "CEP"}, {"Endereço", "Endereço"},
                                                       {"Cidade", "Cidade"}, {"UF", "UF"},   {"Fone", "Telefone"}};
  for (const auto& [lista, campo] : copia)
    MainTable->fieldByName(t(lista)).setValue(p.fieldByName(t(campo)).value());
  // The base's Grava is named outright. The form's own would run distanciaExige again, and when
  // this method is called from the distance's beforePost it would try to post a row that is
  // already being posted.
  TF_DetailGrid5::Grava();
  // The property's cache is cleared after the base has written, so the change is not sent twice,
  // and the row goes back to edit for as long as the form stays open.
  p.commitUpdates();
  p.edit();
}

bool TF_PropriedadeRuralDetalhe::distanciaExige() {
  // Posts the row being typed and then rereads from the database, so the count rests on stored
  // rows. A row left blank is cancelled in beforePost, so starting a distance without filling it
  // does not meet the rule.
  postaDistancia();
  AbreDistancias();
  if (Q_Distancia.isEmpty()) {
    MessageDlg(t("É necessário informar a distância da propriedade rural"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    return false;
  }
  return true;
}

void TF_PropriedadeRuralDetalhe::Grava() {
  // Abort is used because this method returns nothing: a plain return would let the caller,
  // FormClose for one, go on closing as if the data had been saved. The button handlers can simply
  // return.
  if (!distanciaExige())
    Abort();
  salvaPropriedade();
}

void TF_PropriedadeRuralDetalhe::FormClose(TComponent* Sender, TCloseAction& Action) {
  // The base form asks about changes in the list's row and knows nothing of the property's. If
  // just the area was changed, MainTable has no change, so the question is put here. If the list's
  // row changed as well, or NO_Update is set, the base handles the closing and the user is not
  // asked twice.
  const bool propria = !recusada_ && Q_PropriedadeRural.isActive() &&
                       (RegistroAlterado(&Q_PropriedadeRural) || Q_PropriedadeRural.updatesPending());
  if (propria && MainTable && !NO_Update && !(MainTable->updatesPending() || RegistroAlterado(MainTable))) {
    // What changed is the property's own row: the same question as for the list's.
    switch (MessageDlg(traducao(QStringLiteral("IDS_1")), TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo | TMsgDlgBtn::mbCancel)) {
      case mrYes: Grava(); break;
      case mrNo: Cancela(); break;
      default: Action = TCloseAction::caNone; return;
    }
  } else
    TCF_PropriedadeRuralDetalhe::FormClose(Sender, Action);
  // If the form stays open, the edit must stay too. Once it is closing, what was not saved is
  // dropped: first the row in edit, then the cached changes, so the next opening does not start
  // from them.
  if (Action == TCloseAction::caNone || !Q_PropriedadeRural.isActive())
    return;
  if (editando(Q_PropriedadeRural))
    Q_PropriedadeRural.cancel();
  Q_PropriedadeRural.cancelUpdates();
}

void TF_PropriedadeRuralDetalhe::B_GravaClick(TComponent*) {
  // ExecutaOnExit comes before the check and the save, so whatever it changes is still written.
  // After the save the property's cache is empty, so FormClose has no change of its own to ask
  // about.
  ExecutaOnExit();
  if (!distanciaExige())
    return;
  salvaPropriedade();
  Close();
}

void TF_PropriedadeRuralDetalhe::B_NovoClick(TComponent* Sender) {
  // The current property is saved first, and a missing distance stops everything before a new
  // record is begun. Novo moves the list to a new row, and FormShow is then run again because the
  // property and its side lists are all loaded by the id of that row.
  ExecutaOnExit();
  if (!distanciaExige())
    return;
  salvaPropriedade();
  Novo();
  FormShow(Sender);
  PageControl1->setActivePage(TabSheet1);
}

void TF_PropriedadeRuralDetalhe::B_SairClick(TComponent* Sender) {
  // FormClose takes the property out of edit when the form really closes. If it is still in edit
  // after the base's step, the typed values are posted to the cache, where they count as pending,
  // and the row is opened for editing again.
  TF_DetailGrid5::B_SairClick(Sender);
  if (editando(Q_PropriedadeRural)) {
    Q_PropriedadeRural.post();
    Q_PropriedadeRural.edit();
  }
}

// ------------------------------------------------------------------ documents

void TF_PropriedadeRuralDetalhe::btnInserirDocumentoClick(TComponent*) {
  // The typed values of the property go to its cache before another form takes over, and edit is
  // resumed at once. Nothing is written to the database by this. Afterwards the list is reread,
  // which also fills the type and subtype texts that come from the joins.
  if (editando(Q_PropriedadeRural)) {
    Q_PropriedadeRural.post();
    Q_PropriedadeRural.edit();
  }
  Query* q = &Q_Documentos;
  F_Documentos->NovoRegistro(q);
  AbreDocumentos();
}

void TF_PropriedadeRuralDetalhe::btnAlterarDocumentosClick(TComponent*) {
  // A double click on the grid also leads here, even when it has no rows, so the empty list must
  // be ruled out before the editor opens.
  if (!Q_Documentos.isActive() || Q_Documentos.isEmpty())
    return;
  if (editando(Q_PropriedadeRural)) {
    Q_PropriedadeRural.post();
    Q_PropriedadeRural.edit();
  }
  Query* q = &Q_Documentos;
  F_Documentos->AlteraRegistro(q);
  AbreDocumentos();
}

void TF_PropriedadeRuralDetalhe::btnExcluirDocumentoClick(TComponent*) {
  if (!Q_Documentos.isActive() || Q_Documentos.isEmpty())
    return;
  if (MessageDlg(t("Deseja excluir registro?"), TMsgDlgType::mtConfirmation, TMsgDlgBtn::mbYes | TMsgDlgBtn::mbNo) != mrYes)
    return;
  // A document the service holds stays, marked as removed.
  if (Q_Documentos.fieldByName(QStringLiteral("ID_INTEGRACAO")).asFloat() == 0) {
    // An integration id of 0 means the service does not hold the document, so the row is really
    // deleted.
    Q_Documentos.deleteRecord();
  } else {
    Q_Documentos.edit();
    Q_Documentos.fieldByName(QStringLiteral("EXCLUIDO")).setValue(1);
    Q_Documentos.post();
  }
  // Needed for the deletion, which has no handler to apply it. On the other path the post has
  // already applied its change through afterPost, and nothing is left pending. The reread then
  // takes a marked document off the list.
  Q_Documentos.applyUpdates();
  Q_Documentos.commitUpdates();
  AbreDocumentos();
}

// ------------------------------------------------------------------ monitoring

void TF_PropriedadeRuralDetalhe::gravaMonitoramento(const TMonitoramento& m, bool nova) {
  // Copies the service's answer into the history. With nova a row is started, dated by the
  // server's clock; otherwise the current row is changed, so the caller must have placed the query
  // on the right request.
  auto& h = Q_Monitoramento;
  if (nova) {
    h.insert();
    h.fieldByName(QStringLiteral("DATA_SOLICITACAO")).setValue(RetornaDataServidor());
  } else
    h.edit();
  const auto poe = [&](const char* campo, const QVariant& v) { h.fieldByName(QLatin1String(campo)).setValue(v); };
  // A date the service did not send is stored as null, not as an invalid date.
  const auto data = [](const QDateTime& d) { return d.isValid() ? QVariant(d) : QVariant(); };
  poe("SITUACAO_SOLICITACAO", m.status_solicitacao);
  poe("DESCRICAO_SOLICITACAO", m.status_solicitacao_descricao);
  poe("ID_SOLICITACAO", m.idSolicitacao);
  poe("MENSAGEM", m.smessage);
  // Three cases. A new request stores the request's data and the survey fields, but no conclusion.
  // A known request answered with status "2" stores the conclusion as well. With another status,
  // such as "1", just the status, its text, the id and the message are renewed, and the survey
  // fields keep their values.
  const bool resultado = nova || m.status_solicitacao == QLatin1String("2");
  if (!nova && resultado) {
    poe("DATA_CONCLUSAO", data(m.data_conclusao));
    poe("ID_MONITORAMENTO", m.monitoramento);
    poe("SITUACAO_MONITORAMENTO", m.status_monitoramento);
    poe("DESCRICAO_MONITORAMENTO", m.status_monitoramento_descricao);
  }
  if (resultado) {
    poe("BIOMA", m.bioma);
    poe("LATITUDE", m.latitude);
    poe("LONGITUDE", m.longitude);
    poe("COORDENADAS_ALTERADAS", m.coordenadas_alteradas);
    poe("PARECER", m.parecer);
    poe("TIPO_MONITORAMENTO", m.tipo_monitoramento);
    poe("DATA_MONITORAMENTO", data(m.data_monitoramento));
    poe("ANOTACOES", m.anotacoes);
    poe("STATUS", m.status);
    poe("LATITUDE_DECIMAL", m.latitudeDecimal);
    poe("LONGITUDE_DECIMAL", m.longitudeDecimal);
    poe("ID_SMBA", m.id_smba);
    poe("COMERCIALIZACAO", m.nao_teve_comercializacao);
    poe("DATA_CADASTRO_PARTIDA", data(m.data_cadastro_partida));
    poe("USUARIO_ALTERACAO_PERTIDA", m.user_alteracao_partida);
    poe("BLOCKCHAINHASH", m.blockChainHash);
    poe("ANALISE_CARTOGRAFICA_COMPL", m.analise_cartografica_complemento);
    poe("ANALISE_CARTOGRAFICA_PARECER", m.analise_cartografica_parecer);
    poe("LINK_PDF_RESULTADO", m.pdf);
  }
  // The post is applied at once by afterPost. The description fields set above serve the screen
  // until the list is reread, as they have no stored column.
  h.post();
}

void TF_PropriedadeRuralDetalhe::btnIntegracaoNicePlanetClick(TComponent*) {
  // One button for two actions, chosen by the latest request: an open one is consulted, otherwise
  // a new one is made after the dialog. The list and the company's parameters are reread first, so
  // the choice rests on current data. The CAR number comes from the row on screen, so a value
  // typed but not yet saved is the one sent.
  tNicePlanetAPI api(&DataModule_Library->Database1);
  try {
    AbreMonitoramento();
    Q_ParametroCompraGado.close();
    Q_ParametroCompraGado.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(RetornaEmpresa());
    Q_ParametroCompraGado.open();
    const QString car = Q_PropriedadeRural.fieldByName(QStringLiteral("NUMERO_CAR")).asString();
    const QString unidade = Q_ParametroCompraGado.fieldByName(QStringLiteral("NICEPLANET_CODIGO_UNIDADE")).asString();
    const QString propriedade = QString::number(IdPropriedade(), 'f', 0);
    Q_Monitoramento.first();
    // Open means status 0 or 1. A latest request with "2" or "3" is finished and leads to a new
    // one, as does an empty list. A blank status converts to 0 and so counts as open.
    const bool aberta = !Q_Monitoramento.isEmpty() &&
                        Q_Monitoramento.fieldByName(QStringLiteral("SITUACAO_SOLICITACAO")).asString().trimmed().toInt() <= 1 &&
                        Q_Monitoramento.fieldByName(QStringLiteral("SITUACAO_SOLICITACAO")).asString().trimmed().toInt() >= 0;
    if (aberta) {
      // Asks about the same request by its stored id. An answer without an id changes nothing in
      // the history.
      const TMonitoramento m =
          api.obterMonitoramento(car, unidade, QStringLiteral("0"), Q_Monitoramento.fieldByName(QStringLiteral("ID_SOLICITACAO")).asString(),
                                 true, QStringLiteral("0"), QStringLiteral(" "), propriedade);
      if (!m.idSolicitacao.isEmpty())
        gravaMonitoramento(m, false);
    } else {
      // The dialog's chooser shows only this property: the request is for it.
      LimpaClausulaIn(26);
      // The key must be the one the dialog's query reads, 26, and the list is cleared before the
      // id goes in. With a single property listed the dialog hides its chooser. This has to happen
      // before ShowModal, because the dialog reads the list as it opens.
      InsereClausulaIn(26, IdPropriedade());
      // The dialog clears its note and its answer by itself but keeps the last priority, so
      // "Normal" is chosen again here.
      F_Prioridade->rdgPrioridade->setItemIndex(0);
      F_Prioridade->ShowModal();
      if (F_Prioridade->vConfirmaSolicitacao) {
        const QString prioridade = F_Prioridade->rdgPrioridade->ItemIndex() == 1 ? QStringLiteral("1") : QStringLiteral("0");
        // The request id is left empty because there is none yet; the answer brings it. The
        // priority goes as "1" for "Urgente" and "0" for "Normal".
        const TMonitoramento m = api.obterMonitoramento(car, unidade, QStringLiteral("0"), QString(), true, prioridade,
                                                        F_Prioridade->edtObservacao->toPlainText(), propriedade);
        // A history row is made only when the answer has a status and its id is not "0", so an
        // answer without a status leaves no entry.
        if (!m.status_solicitacao.isEmpty() && m.idSolicitacao != QLatin1String("0"))
          gravaMonitoramento(m, true);
      }
    }
  } catch (...) {
    // Rereading drops a history row that was started but not stored, so the grid shows what the
    // database holds. The error is then passed on.
    AbreMonitoramento();
    throw;
  }
  AbreMonitoramento();
}

namespace {

// As the customer form opens it from its rural-property list: the demo customer's property in "PA".
const ScreenRegistration registro(
    {QStringLiteral("TF_PropriedadeRuralDetalhe"), {QStringLiteral("ID_PROPRIEDADE_RURAL")}, {QStringLiteral("8701")}, [](const QStringList& k) {
       // Opens the form by itself, without the customer form: a query for one property stands in
       // for the list. Its aliases must be the names the form reads from MainTable, such as
       // "Nome", "Endereço" and "Fone", plus the two ids.
       Query lista(&DataModule_Library->Database1);
       lista.sql().setText(QStringLiteral("SELECT ID_PROPRIEDADE_RURAL, ID_ENTIDADE, NOME \"Nome\", CEP \"CEP\", ENDERECO \"Endereço\","
                                          " CIDADE \"Cidade\", UF \"UF\", FONE \"Fone\" FROM ZORDA_AGR.PROPRIEDADE_RURAL"
                                          " WHERE ID_PROPRIEDADE_RURAL = :ID"));
       lista.paramByName(QStringLiteral("ID")).setValue(k.value(0).toLongLong());
       lista.setCachedUpdates(true);
       // The query's write handler refers to this object and the form works on the query, so both
       // must outlive the form. They do: the form is freed on either path before the lambda ends.
       zorda::data::UpdateSql escrita;
       EscritaNomeada(lista, escrita, QStringLiteral("ZORDA_AGR.PROPRIEDADE_RURAL"),
                      {{QStringLiteral("ID_PROPRIEDADE_RURAL"), QStringLiteral("ID_PROPRIEDADE_RURAL")},
                       {QStringLiteral("NOME"), QStringLiteral("Nome")},
                       {QStringLiteral("CEP"), QStringLiteral("CEP")},
                       {QStringLiteral("ENDERECO"), t("Endereço")},
                       {QStringLiteral("CIDADE"), QStringLiteral("Cidade")},
                       {QStringLiteral("UF"), QStringLiteral("UF")},
                       {QStringLiteral("FONE"), QStringLiteral("Fone")}});
       lista.open();
       // Checked before the form is created, so an unknown id leaves nothing to free.
       if (lista.isEmpty())
         throw zorda::ui::Error(t("Propriedade rural não encontrada: ") + k.value(0));
       auto* f = zorda::ui::create<TF_PropriedadeRuralDetalhe>(zorda::ui::TApplication::current());
       // Set before the form is opened; the destructor run by Free clears it again.
       F_PropriedadeRuralDetalhe = f;
       Query* q = &lista;
       try {
         f->AlteraRegistro(q);
       } catch (...) {
         // The form is freed before the error goes on, while the query it uses still exists.
         f->Free();
         throw;
       }
       f->Free();
     }});

}  // namespace

}  // namespace zorda::entities
