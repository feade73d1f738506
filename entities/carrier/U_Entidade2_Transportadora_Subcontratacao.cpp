// The carrier's "Subcontratação" page: the subcontracting type and its payable defaults, the card
// and its holder, and the two card operations with the road-freight card provider, each logged
// once in the integration log.
#include "entities/carrier/U_ComunicacaoPamCard.h"
#include "entities/carrier/U_Entidade2_Transportadora.h"
#include "entities/master/U_Entidade2_Detalhe.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/CampoCodigo.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/messages.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QGridLayout>
#include <QLocale>
#include <QPalette>
#include <QRegularExpression>
#include <QVBoxLayout>

namespace zorda::entities {

using namespace zorda::framework;
using zorda::data::DataSetState;
using zorda::data::Query;

namespace {

// Decodes the literals as UTF-8. QLatin1String would read an accented letter such as "ç", two
// bytes in UTF-8, as two characters, so texts and column names with accents must come through
// here.
QString t(const char* s) { return QString::fromUtf8(s); }

// True while the row can take field values. The active test comes first, so a closed data set
// answers false without its state being looked at. Handlers that must not start an edit by
// themselves ask this before writing; the others call poeEmEdicao.
bool editando(const zorda::data::DataSet& q) {
  return q.isActive() && (q.state() == DataSetState::Edit || q.state() == DataSetState::Insert);
}

// Counts null, blanks and the exact text "0" as not filled in. The test is on text, so " 0 " is
// zero after trimming but "00" counts as a filled code.
bool nuloOuZero(const zorda::data::Field& f) {
  return f.isNull() || f.asString().trimmed().isEmpty() || f.asString().trimmed() == QLatin1String("0");
}

// White when it takes typing, the button face when it does not.
void pinta(QWidget* w, bool branco) {
  // Works on a copy of the widget's own palette and changes Base alone, so its other colours are
  // kept.
  QPalette p = w->palette();
  p.setColor(QPalette::Base, branco ? QColor(Qt::white) : QApplication::palette().color(QPalette::Button));
  w->setPalette(p);
}

// In this list and the next two the code is the first column and the description the second, and
// all three are opened with the same column arguments. Keep that order when a column is added.
const char* const kEmpresaLocal =
    "SELECT /*PRG # 6003*/ EM.CODIGO_EMPRESA \"Código\", EM.RAZAO_SOCIAL \"Descrição\"\n"
    "  FROM ZORDA_FIS.EMPRESA EM\n"
    " ORDER BY EM.RAZAO_SOCIAL";
const char* const kEspecieTitulo =
    "SELECT /*PRG # 6003*/ ET.CODIGO_ESPECIE \"Código\", ET.DESCRICAO \"Descrição\"\n"
    "  FROM ZORDA_FIN.ESPECIE_TITULO ET\n"
    " ORDER BY ET.DESCRICAO";
const char* const kContasPagar =
    "SELECT /*PRG # 6003*/ E.CODIGO_EMPENHO \"Código\", E.DESCRICAO \"Descrição\"\n"
    "  FROM ZORDA_GER.EMPENHO E, ZORDA_GER.GRUPO_EMPENHO G, ZORDA_FIS.CONTA_CONTABIL CC\n"
    " WHERE E.CODIGO_EMPENHO = CC.CONTA\n"
    "   AND E.CODIGO_GRUPO_EMPENHO = G.CODIGO_GRUPO_EMPENHO\n"
    "   AND G.TIPO IN ('R', 'I')\n"
    "   AND E.ATIVO = 1\n"
    "   AND E.TIPO_EMPENHO_FINANCEIRO = 1\n"
    "   AND ZORDA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0\n"
    " ORDER BY E.CODIGO_EMPENHO";
// Repeats the conditions of kContasPagar and adds the code. A typed account is therefore accepted
// only when the search list would also offer it; a condition changed in one statement must be
// changed in the other.
const char* const kContaPagar =
    "SELECT E.CODIGO_EMPENHO \"Código\", E.DESCRICAO \"Descrição\"\n"
    "  FROM ZORDA_GER.EMPENHO E, ZORDA_GER.GRUPO_EMPENHO G, ZORDA_FIS.CONTA_CONTABIL CC\n"
    " WHERE E.CODIGO_EMPENHO = CC.CONTA\n"
    "   AND E.CODIGO_GRUPO_EMPENHO = G.CODIGO_GRUPO_EMPENHO\n"
    "   AND G.TIPO IN ('R', 'I')\n"
    "   AND E.ATIVO = 1\n"
    "   AND E.TIPO_EMPENHO_FINANCEIRO = 1\n"
    "   AND ZORDA_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0\n"
    "   AND E.CODIGO_EMPENHO = :CodigoEmpenho";

// The entity, its country, its employee row and its stored carrier row with an RNTRC. The
// employee's columns are read apart (a carrier seldom has one).
const char* const kIncluirCartao =
    "SELECT /*PRG # 6003*/ E.ID_ENTIDADE, E.TIPO_ENTIDADE, E.NOME, E.CPF_CNPJ, E.NUMERO_RG, E.DATA_NASCIMENTO, E.ENDERECO,\n"
    "       E.NUMERO, E.COMPLEMENTO_ENDERECO, E.BAIRRO, E.CIDADE, E.UF, E.CEP, E.FONE, E.CELULAR,\n"
    "       P.DESCRICAO DESCRICAO_PAIS,\n"
    "       T.NUMERO_CARTAO, T.PORTADOR_CPF, T.PORTADOR_RG, T.PORTADOR_NOME, T.PORTADOR_DATA_NASCIMENTO, T.RNTRC,\n"
    "       T.TIPO_PROPRIEDADE, T.RESIDE_DESDE, T.OPERADORA_CELULAR\n"
    "  FROM ZORDA_VEN.ENTIDADE E\n"
    "  LEFT JOIN ZORDA_FIS.PAIS P ON P.ID_PAIS = E.ID_PAIS\n"
    "  LEFT JOIN ZORDA_VEN.TRANSPORTADORA T ON T.ID_ENTIDADE = E.ID_ENTIDADE\n"
    " WHERE E.ID_ENTIDADE = :ID_ENTIDADE\n"
    "   AND T.RNTRC IS NOT NULL";

// The lookup combos are not bound to their fields: opening a list must put the row in edit, or a
// choice made on a row in browse would never reach the save.
class AbreLista : public QObject {
 public:
  // The filter sits on the popup's view, not on the combo, because it is the view that is shown
  // when the list opens. The combo is the parent and deletes this object, so callers create it
  // with new and keep no pointer.
  AbreLista(QComboBox* combo, std::function<void()> aoAbrir) : QObject(combo), aoAbrir_(std::move(aoAbrir)) {
    combo->view()->installEventFilter(this);
  }

 protected:
  // Returning false lets the event go on to the view; true would swallow the Show event.
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Show)
      aoAbrir_();
    return false;
  }

 private:
  std::function<void()> aoAbrir_;
};

// Gives a date as dd/MM/yyyy text for the card provider. A missing column (null pointer) and a
// null value both give an empty string, so callers can pass the result of findField unchecked. A
// value that does not convert to a date is passed on as its raw text.
QString textoData(const zorda::data::Field* f) {
  if (!f || f->isNull())
    return QString();
  const QDate d = f->value().toDate();
  return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : f->asString();
}

}  // namespace

// Builds the page's controls and then attaches their handlers. The handlers come last because they
// reach across the page: cbxSubcontratadoClick, for one, touches the radio group and the three
// combos. tsSubcontratacao and PageControlFrete must exist before this runs. QueryIncluirCartao
// gets its statement here once; SpeedButton3Click later changes only its parameter.
void TF_Entidade2_Transportadora::montaSubcontratacao() {
  auto* banco = &DataModule_Library->Database1;
  QueryIncluirCartao.setConnection(banco);
  QueryIncluirCartao.sql().setText(t(kIncluirCartao));

  // Makes an edit bound to the carrier row. A display-only one is read-only and out of the Tab
  // order, and its field is filled by code; one that takes typing turns its text to upper case.
  const auto edit = [&](QWidget* pai, const char* nome, const char* campo, bool leitura = false) {
    auto* e = new TDBEdit(this, pai, QLatin1String(nome));
    e->setDataSource(&DsqryTransportadora);
    e->setDataField(QLatin1String(campo));
    if (leitura) {
      e->setReadOnly(true);
      e->setFocusPolicy(Qt::NoFocus);
    } else {
      e->CharCase = TEditCharCase::ecUpperCase;
    }
    return e;
  };
  const auto rotulo = [&](QWidget* pai, const char* texto) { return new TLabel(this, pai, QString(), t(texto)); };
  const auto botao = [&](QWidget* pai, const char* nome) { return new TSpeedButton(this, pai, QLatin1String(nome), QStringLiteral("...")); };
  // Makes a lookup combo with a list source and no data field. Each list must have a "Descrição"
  // column, while the key column differs per list: "Código" for the card type, "ID" for the other
  // two.
  const auto combo = [&](QWidget* pai, const char* nome, zorda::data::DataSource* lista, const char* chave) {
    auto* c = new TDBLookupComboBox(this, pai, QLatin1String(nome));
    c->setListSource(lista);
    c->KeyField = t(chave);
    c->ListField = t("Descrição");
    // Choosing from a list starts the row's edit, as the save writes the chosen key back.
    c->OnClick = [this](TComponent*) {
      // Only a row in browse is moved to edit. One already in edit or insert keeps its state, and
      // a closed data set is left alone.
      if (QryTransportadora.isActive() && QryTransportadora.state() == DataSetState::Browse)
        QryTransportadora.edit();
    };
    return c;
  };

  auto* g = new QGridLayout(tsSubcontratacao);
  cbxSubcontratado = new TDBCheckBox(this, tsSubcontratacao, QStringLiteral("cbxSubcontratado"), QStringLiteral("Subcontratado"));
  cbxSubcontratado->setDataSource(&DsqryTransportadora);
  cbxSubcontratado->setDataField(QStringLiteral("SUBCONTRATADO"));
  cbxSubcontratado->ValueChecked = QStringLiteral("1");
  cbxSubcontratado->ValueUnchecked = QStringLiteral("0");
  g->addWidget(cbxSubcontratado, 0, 0, 1, 2);
  rdgTipoSubcontrato = new TDBRadioGroup(this, tsSubcontratacao, QStringLiteral("rdgTipoSubcontrato"), t("Tipo Subcontratação"));
  rdgTipoSubcontrato->Columns = 4;
  rdgTipoSubcontrato->setItems({QStringLiteral("Conta Corrente"), QStringLiteral("Carta Frete"), QStringLiteral("CIOT Manual"),
                                t("CIOT Automático")});
  // The position in this list is what the rest of the page tests. Choosing the third button stores
  // "CI" and ItemIndex() gives 2; the card type "CA" is 3. Reordering the items or values means
  // changing the numbers in rdgTipoSubcontratoClick, ValidaTipoSubcontratacao,
  // PreencheDadosPagarPadrao and PageControlFreteChanging as well.
  rdgTipoSubcontrato->Values = {QStringLiteral("CC"), QStringLiteral("CF"), QStringLiteral("CI"), QStringLiteral("CA")};
  rdgTipoSubcontrato->setDataSource(&DsqryTransportadora);
  rdgTipoSubcontrato->setDataField(QStringLiteral("TIPO_SUBCONTRATACAO"));
  g->addWidget(rdgTipoSubcontrato, 1, 0, 1, 4);
  dbeEmpresaLocalPag = edit(tsSubcontratacao, "dbeEmpresaLocalPag", "EMPRESA_LOCAL_PAGAR");
  btnPesquisaEmpresaLocalPag = botao(tsSubcontratacao, "btnPesquisaEmpresaLocalPag");
  g->addWidget(rotulo(tsSubcontratacao, "Empresa Local"), 2, 0);
  g->addWidget(dbeEmpresaLocalPag, 2, 1);
  g->addWidget(btnPesquisaEmpresaLocalPag, 2, 2);
  // The description has its own field on the carrier row. It is not typed: dbeEmpresaLocalPagExit
  // fills or clears it from the code, and the title type and the account below work the same way.
  g->addWidget(edit(tsSubcontratacao, "dbeDescricaoLocalPag", "DESCRICAO_LOCAL_PAGAR", true), 2, 3);
  dbeEspecieTituloPag = edit(tsSubcontratacao, "dbeEspecieTituloPag", "CODIGO_ESPECIE");
  btnPesquisaEspecieTituloPag = botao(tsSubcontratacao, "btnPesquisaEspecieTituloPag");
  g->addWidget(rotulo(tsSubcontratacao, "Espécie Título"), 3, 0);
  g->addWidget(dbeEspecieTituloPag, 3, 1);
  g->addWidget(btnPesquisaEspecieTituloPag, 3, 2);
  g->addWidget(edit(tsSubcontratacao, "dbeDescricaoEspeciePag", "DESCRICAO_ESPECIE_TITULO", true), 3, 3);
  dbeContaContabilPag = edit(tsSubcontratacao, "dbeContaContabilPag", "CODIGO_EMPENHO_PAGAR");
  btnPesquisaContaContabilPag = botao(tsSubcontratacao, "btnPesquisaContaContabilPag");
  g->addWidget(rotulo(tsSubcontratacao, "Conta Contábil"), 4, 0);
  g->addWidget(dbeContaContabilPag, 4, 1);
  g->addWidget(btnPesquisaContaContabilPag, 4, 2);
  g->addWidget(edit(tsSubcontratacao, "dbeDescricaoEmpenhoPag", "DESCRICAO_EMPENHO", true), 4, 3);

  // The group holds both card tabs, so showing or hiding it is enough to open or close the whole
  // card part. rdgTipoSubcontratoClick decides that from the chosen type.
  gbCartao = new TGroupBox(this, tsSubcontratacao, QStringLiteral("gbCartao"), t("Cartão"));
  g->addWidget(gbCartao, 5, 0, 1, 4);
  g->setRowStretch(6, 1);
  auto* gv = new QVBoxLayout(gbCartao);
  PageControl2 = new TPageControl(this, gbCartao, QStringLiteral("PageControl2"));
  gv->addWidget(PageControl2);
  tsDadosCartao = new TTabSheet(this, PageControl2, QStringLiteral("tsDadosCartao"), t("Dados do Cartão"));
  tsPortador = new TTabSheet(this, PageControl2, QStringLiteral("tsPortador"), QStringLiteral("Portador"));
  {
    auto* c = new QGridLayout(tsDadosCartao);
    dbeBanco = edit(tsDadosCartao, "dbeBanco", "CODIGO_BANCO");
    btnPesquisaBanco = botao(tsDadosCartao, "btnPesquisaBanco");
    dbeDescricaoBanco = edit(tsDadosCartao, "dbeDescricaoBanco", "DESCRICAO_BANCO", true);
    c->addWidget(rotulo(tsDadosCartao, "Banco"), 0, 0);
    c->addWidget(dbeBanco, 0, 1);
    c->addWidget(btnPesquisaBanco, 0, 2);
    c->addWidget(dbeDescricaoBanco, 0, 3);
    DBEdit10 = edit(tsDadosCartao, "DBEdit10", "NUMERO_CARTAO");
    c->addWidget(rotulo(tsDadosCartao, "Número"), 1, 0);
    c->addWidget(DBEdit10, 1, 1, 1, 2);
    DBLookupComboBox1 = combo(tsDadosCartao, "DBLookupComboBox1", &DS_TipoCartao, "Código");
    c->addWidget(rotulo(tsDadosCartao, "Tipo"), 1, 3);
    c->addWidget(DBLookupComboBox1, 1, 4);
    DBEdit12 = edit(tsDadosCartao, "DBEdit12", "NUMERO_CONTROLE");
    c->addWidget(rotulo(tsDadosCartao, "Número Controle"), 2, 0);
    c->addWidget(DBEdit12, 2, 1, 1, 2);
    // Display only: SpeedButton2Click writes STATUS after a card query, and unticking the
    // subcontracted box clears it.
    lblStatusCartao = new TDBText(this, tsDadosCartao, QStringLiteral("lblStatusCartao"));
    lblStatusCartao->setDataSource(&DsqryTransportadora);
    lblStatusCartao->setDataField(QStringLiteral("STATUS"));
    c->addWidget(rotulo(tsDadosCartao, "Status"), 3, 0);
    c->addWidget(lblStatusCartao, 3, 1, 1, 4);
    SpeedButton2 = new TSpeedButton(this, tsDadosCartao, QStringLiteral("SpeedButton2"), QStringLiteral("Consultar"));
    SpeedButton3 = new TSpeedButton(this, tsDadosCartao, QStringLiteral("SpeedButton3"), t("Incluir Cartão"));
    c->addWidget(SpeedButton2, 4, 1);
    c->addWidget(SpeedButton3, 4, 2, 1, 2);
  }
  {
    auto* c = new QGridLayout(tsPortador);
    EDTPortador_Nome = edit(tsPortador, "EDTPortador_Nome", "PORTADOR_NOME");
    EDTPortador_RG = edit(tsPortador, "EDTPortador_RG", "PORTADOR_RG");
    EDTPortador_CPF = edit(tsPortador, "EDTPortador_CPF", "PORTADOR_CPF");
    c->addWidget(rotulo(tsPortador, "Portador Nome"), 0, 0);
    c->addWidget(EDTPortador_Nome, 0, 1, 1, 3);
    c->addWidget(rotulo(tsPortador, "RG"), 1, 0);
    c->addWidget(EDTPortador_RG, 1, 1);
    c->addWidget(rotulo(tsPortador, "CPF"), 1, 2);
    c->addWidget(EDTPortador_CPF, 1, 3);
    dtePortadorDataNascimento = new TDBDateEdit(this, tsPortador, QStringLiteral("dtePortadorDataNascimento"));
    dtePortadorDataNascimento->setDataSource(&DsqryTransportadora);
    dtePortadorDataNascimento->setDataField(QStringLiteral("PORTADOR_DATA_NASCIMENTO"));
    dteResideDesde = new TDBDateEdit(this, tsPortador, QStringLiteral("dteResideDesde"));
    dteResideDesde->setDataSource(&DsqryTransportadora);
    dteResideDesde->setDataField(QStringLiteral("RESIDE_DESDE"));
    c->addWidget(rotulo(tsPortador, "Data Nacimento"), 2, 0);
    c->addWidget(dtePortadorDataNascimento, 2, 1);
    c->addWidget(rotulo(tsPortador, "Reside desde"), 2, 2);
    c->addWidget(dteResideDesde, 2, 3);
    DBLookupComboBox2 = combo(tsPortador, "DBLookupComboBox2", &DS_Operadora, "ID");
    DBLookupComboBox3 = combo(tsPortador, "DBLookupComboBox3", &DS_TipoPropriedade, "ID");
    c->addWidget(rotulo(tsPortador, "Operadora Celular"), 3, 0);
    c->addWidget(DBLookupComboBox2, 3, 1);
    c->addWidget(rotulo(tsPortador, "Tipo Propriedade"), 3, 2);
    c->addWidget(DBLookupComboBox3, 3, 3);
    c->setRowStretch(4, 1);
  }

  cbxSubcontratado->OnClick = [this](TComponent* s) { cbxSubcontratadoClick(s); };
  rdgTipoSubcontrato->OnClick = [this](TComponent* s) { rdgTipoSubcontratoClick(s); };
  PageControlFrete->OnChanging = [this](TComponent* s, bool& a) { PageControlFreteChanging(s, a); };
  PageControl2->OnChanging = [this](TComponent* s, bool& a) { PageControl2Changing(s, a); };
  dbeEmpresaLocalPag->OnExit = [this](TComponent* s) { dbeEmpresaLocalPagExit(s); };
  dbeEmpresaLocalPag->OnKeyDown = [this](TComponent* s, int& k, Qt::KeyboardModifiers m) { dbeEmpresaLocalPagKeyDown(s, k, m); };
  btnPesquisaEmpresaLocalPag->OnClick = [this](TComponent* s) { btnPesquisaEmpresaLocalPagClick(s); };
  dbeEspecieTituloPag->OnExit = [this](TComponent* s) { dbeEspecieTituloPagExit(s); };
  dbeEspecieTituloPag->OnKeyDown = [this](TComponent* s, int& k, Qt::KeyboardModifiers m) { dbeEspecieTituloPagKeyDown(s, k, m); };
  btnPesquisaEspecieTituloPag->OnClick = [this](TComponent* s) { btnPesquisaEspecieTituloPagClick(s); };
  dbeContaContabilPag->OnExit = [this](TComponent* s) { dbeContaContabilPagExit(s); };
  dbeContaContabilPag->OnKeyDown = [this](TComponent* s, int& k, Qt::KeyboardModifiers m) { dbeContaContabilPagKeyDown(s, k, m); };
  btnPesquisaContaContabilPag->OnClick = [this](TComponent* s) { btnPesquisaContaContabilPagClick(s); };
  dbeBanco->OnExit = [this](TComponent* s) { dbeBancoExit(s); };
  dbeBanco->OnKeyDown = [this](TComponent* s, int& k, Qt::KeyboardModifiers m) { dbeBancoKeyDown(s, k, m); };
  btnPesquisaBanco->OnClick = [this](TComponent* s) { btnPesquisaBancoClick(s); };
  // The card and holder edits share the local company's exit and key handlers.
  for (TDBEdit* e : {DBEdit10, DBEdit12, EDTPortador_Nome, EDTPortador_RG, EDTPortador_CPF}) {
    // Leaving one of these five edits therefore puts the row in edit and looks up the local
    // company again. A change to dbeEmpresaLocalPagExit affects them too.
    e->OnExit = [this](TComponent* s) { dbeEmpresaLocalPagExit(s); };
    e->OnKeyDown = [this](TComponent* s, int& k, Qt::KeyboardModifiers m) { dbeEmpresaLocalPagKeyDown(s, k, m); };
  }
  SpeedButton2->OnClick = [this](TComponent* s) { SpeedButton2Click(s); };
  SpeedButton3->OnClick = [this](TComponent* s) { SpeedButton3Click(s); };
  // The list's opening goes through dispatchEvent, as a control's event, rather than calling the
  // handler straight from the event filter.
  new AbreLista(DBLookupComboBox1, [this] { dispatchEvent(DBLookupComboBox1, [this] { DBLookupComboBox1DropDown(DBLookupComboBox1); }); });
  new AbreLista(DBLookupComboBox2, [this] { dispatchEvent(DBLookupComboBox2, [this] { DBLookupComboBox2DropDown(DBLookupComboBox2); }); });
  new AbreLista(DBLookupComboBox3, [this] { dispatchEvent(DBLookupComboBox3, [this] { DBLookupComboBox3DropDown(DBLookupComboBox3); }); });
}

// Serves all three combos, as the other two handlers pass on to it. It can run at each opening:
// the first moves the row from Browse to Edit, and the next finds it in Edit and does nothing.
void TF_Entidade2_Transportadora::DBLookupComboBox1DropDown(TComponent*) {
  if (QryTransportadora.isActive() && QryTransportadora.state() == DataSetState::Browse)
    QryTransportadora.edit();
}
void TF_Entidade2_Transportadora::DBLookupComboBox2DropDown(TComponent* Sender) { DBLookupComboBox1DropDown(Sender); }
void TF_Entidade2_Transportadora::DBLookupComboBox3DropDown(TComponent* Sender) { DBLookupComboBox1DropDown(Sender); }

// Ticking opens the type choice and may propose a type; unticking closes it and empties everything
// that depends on it. Both ways end in rdgTipoSubcontratoClick, so the payable edits, their
// buttons and the card group follow the new state.
void TF_Entidade2_Transportadora::cbxSubcontratadoClick(TComponent*) {
  auto& q = QryTransportadora;
  const auto campo = [&](const char* c) -> zorda::data::Field& { return q.fieldByName(QLatin1String(c)); };
  // The entity type comes from the entity form's query, not from the carrier row, so
  // F_Entidade2_Detalhe must be alive with that query open.
  const QString tipoEntidade = F_Entidade2_Detalhe->qryEntidade.fieldByName(QStringLiteral("TIPO_ENTIDADE")).asString();
  if (cbxSubcontratado->Checked()) {
    rdgTipoSubcontrato->setEnabled(true);
    // A type is proposed only when the row is in edit, none is stored and the configuration asks
    // for the check. An entity of type "J" gets "CF", any other gets "CC", which are types
    // ValidaTipoSubcontratacao accepts for "J" and "F". A type already chosen is kept.
    if (editando(q) && campo("TIPO_SUBCONTRATACAO").asString().isEmpty() &&
        Q_ConfigZorda.fieldByName(QStringLiteral("CTE_VALIDA_CAD_SUBCONTRATADO")).asString() == QLatin1String("1"))
      campo("TIPO_SUBCONTRATACAO").setValue(tipoEntidade == QLatin1String("J") ? QStringLiteral("CF") : QStringLiteral("CC"));
  } else {
    rdgTipoSubcontrato->setEnabled(false);
    // Without an edit in progress the row is left as it is; only the controls change.
    if (editando(q)) {
      // Codes go together with their descriptions, since a description left behind would be shown
      // beside an empty code. A new field that has meaning only for a subcontracted carrier
      // belongs in this list.
      for (const char* c : {"EMPRESA_LOCAL_PAGAR", "CODIGO_ESPECIE", "ESPECIE_TITULO_PAGAR", "CODIGO_EMPENHO_PAGAR",
                            "DESCRICAO_LOCAL_PAGAR", "DESCRICAO_ESPECIE_TITULO", "DESCRICAO_EMPENHO", "CODIGO_BANCO", "NUMERO_CARTAO",
                            "NUMERO_CONTROLE", "STATUS", "PORTADOR_CPF", "PORTADOR_RG", "PORTADOR_NOME", "PORTADOR_DATA_NASCIMENTO",
                            "RESIDE_DESDE", "TIPO_CARTAO", "OPERADORA_CELULAR", "TIPO_PROPRIEDADE", "TIPO_SUBCONTRATACAO"})
        campo(c).clear();
      // The combos are not bound, so clearing the fields does not reach them. Their keys are reset
      // by hand, or the save would write the old choices back.
      DBLookupComboBox1->setKeyValue(0);
      DBLookupComboBox2->setKeyValue(0);
      DBLookupComboBox3->setKeyValue(0);
    }
  }
  // Called directly so that the page is brought up to date whether or not the type changed above.
  rdgTipoSubcontratoClick(rdgTipoSubcontrato);
}

// Brings the page in line with the chosen type. The choice is validated first; then the payable
// fields are either locked and emptied (Conta Corrente) or opened and given defaults, and last the
// card group is shown or hidden.
void TF_Entidade2_Transportadora::rdgTipoSubcontratoClick(TComponent*) {
  // On a refused choice the radio group has already been put back and the message shown, so the
  // fields are not touched for a type that did not stand.
  if (!ValidaTipoSubcontratacao(rdgTipoSubcontrato->ItemIndex()))
    return;
  const bool contaCorrente = rdgTipoSubcontrato->ItemIndex() == 0;
  for (TDBEdit* e : {dbeEmpresaLocalPag, dbeEspecieTituloPag, dbeContaContabilPag}) {
    // Read-only, focus and colour change together: a locked edit cannot be typed in, is skipped by
    // Tab and looks locked. The search buttons are disabled below for the same reason, as a search
    // would write into the locked field.
    e->setReadOnly(contaCorrente);
    e->setFocusPolicy(contaCorrente ? Qt::NoFocus : Qt::StrongFocus);
    pinta(e, !contaCorrente);
  }
  for (TSpeedButton* b : {btnPesquisaEmpresaLocalPag, btnPesquisaEspecieTituloPag, btnPesquisaContaContabilPag})
    b->setEnabled(!contaCorrente);
  if (contaCorrente) {
    // Conta Corrente carries no payable data, so codes and descriptions left from another type are
    // removed, but only while the row is being edited. Merely showing a row in browse must not
    // change it.
    if (editando(QryTransportadora))
      for (const char* c : {"EMPRESA_LOCAL_PAGAR", "CODIGO_ESPECIE", "ESPECIE_TITULO_PAGAR", "CODIGO_EMPENHO_PAGAR", "DESCRICAO_LOCAL_PAGAR",
                            "DESCRICAO_ESPECIE_TITULO", "DESCRICAO_EMPENHO"})
        QryTransportadora.fieldByName(QLatin1String(c)).clear();
  } else {
    PreencheDadosPagarPadrao();
  }
  // Index 3 is "CA", CIOT Automático. With the configuration check on, a subcontracted "J" or "F"
  // carrier is refused that type before this line is reached.
  gbCartao->setVisible(rdgTipoSubcontrato->ItemIndex() == 3);
}

// Tells whether the type may be used for the entity. When the box is not ticked or the
// configuration does not ask for the check, every type passes. Otherwise "J" allows only index 1,
// and "F" allows 0 and 2. A refused type is replaced in the radio group before the message is
// shown. An accepted 1 or 2 may also fill the default account, so this does more than test.
bool TF_Entidade2_Transportadora::ValidaTipoSubcontratacao(int ItemIndex) {
  if (!cbxSubcontratado->Checked() ||
      Q_ConfigZorda.fieldByName(QStringLiteral("CTE_VALIDA_CAD_SUBCONTRATADO")).asString() != QLatin1String("1"))
    return true;
  const QString tipoEntidade = F_Entidade2_Detalhe->qryEntidade.fieldByName(QStringLiteral("TIPO_ENTIDADE")).asString();
  auto& conta = QryTransportadora.fieldByName(QStringLiteral("CODIGO_EMPENHO_PAGAR"));
  // Fills the account from the given configuration column, but only when the row has none, so an
  // account the user chose is never replaced. The exit handler is then run by hand to fetch the
  // description, and it warns when the configured account is not found.
  const auto contaPadrao = [&](const char* coluna) {
    if (!nuloOuZero(conta))
      return;
    const auto& padrao = Q_ConfigZorda.fieldByName(QLatin1String(coluna));
    TCampoCodigo::Escreve(QryTransportadora, QStringLiteral("CODIGO_EMPENHO_PAGAR"), padrao.value());
    dbeContaContabilPagExit(dbeContaContabilPag);
  };
  if (tipoEntidade == QLatin1String("J")) {
    // Index 1 is Carta Frete, the one type open to "J". For example, clicking index 2 sets the
    // group back to 1, shows the message and returns false.
    if (ItemIndex == 1) {
      contaPadrao("CTE_CODIGO_EMPENHO_CF");
      return true;
    }
    rdgTipoSubcontrato->setItemIndex(1);
    MessageBox(t("Para Transportadora do tipo Juridica só é permitido selecionar o Tipo Subcontratação - Carta Frete."), t("Atenção"),
               MB_OK | MB_ICONINFORMATION);
    return false;
  }
  if (tipoEntidade == QLatin1String("F")) {
    // Conta Corrente is accepted without a default account, as its payable fields are emptied by
    // the caller.
    if (ItemIndex == 0)
      return true;
    if (ItemIndex == 2) {
      contaPadrao("CTE_CODIGO_EMPENHO_CIOT");
      return true;
    }
    // Goes back to a type allowed for "F", guided by the stored field. With "CI" stored, a click
    // on Carta Frete returns to index 2; with anything else stored it returns to 0.
    rdgTipoSubcontrato->setItemIndex(
        QryTransportadora.fieldByName(QStringLiteral("TIPO_SUBCONTRATACAO")).asString() == QLatin1String("CI") ? 2 : 0);
    MessageBox(t("Para Transportadora do tipo Fisica só é permitido selecionar os Tipos Subcontratação - Conta Corrente e CIOT Manual."),
               t("Atenção"), MB_OK | MB_ICONINFORMATION);
    return false;
  }
  // An entity type other than "J" and "F" has no restriction.
  return true;
}

// Proposes the local company and the title type from the configuration for Carta Frete and CIOT
// Manual. The account is not handled here: ValidaTipoSubcontratacao proposes it.
void TF_Entidade2_Transportadora::PreencheDadosPagarPadrao() {
  auto& q = QryTransportadora;
  // One filled code is enough to stop: the two defaults are a pair, and mixing one of them with a
  // value the user entered is avoided.
  if (!q.isActive() || !q.fieldByName(QStringLiteral("EMPRESA_LOCAL_PAGAR")).isNull() ||
      !q.fieldByName(QStringLiteral("CODIGO_ESPECIE")).isNull())
    return;
  const char* empresa = nullptr;
  const char* especie = nullptr;
  if (rdgTipoSubcontrato->ItemIndex() == 1) {
    empresa = "CTE_EMPRESA_TITULO_CF";
    especie = "CTE_ESPECIE_TITULO_CF";
  } else if (rdgTipoSubcontrato->ItemIndex() == 2) {
    empresa = "CTE_EMPRESA_TITULO_CIOT";
    especie = "CTE_ESPECIE_TITULO_CIOT";
  } else {
    // The remaining types, and no choice at all, have no configured defaults.
    return;
  }
  const auto& e = Q_ConfigZorda.fieldByName(QLatin1String(empresa));
  const auto& s = Q_ConfigZorda.fieldByName(QLatin1String(especie));
  // Both defaults must be configured. If only one is, neither is written, which keeps the pair
  // rule above.
  if (e.isNull() || s.isNull())
    return;
  TCampoCodigo::Escreve(q, QStringLiteral("EMPRESA_LOCAL_PAGAR"), e.value());
  dbeEmpresaLocalPagExit(dbeEmpresaLocalPag);
  // The configuration holds the title type's SEQUENCIAL_ESPECIE_TITULO, while the carrier row
  // holds its CODIGO_ESPECIE. The value is translated before it is written, because
  // dbeEspecieTituloPagExit then looks the description up by code.
  TCampoCodigo::Escreve(q, QStringLiteral("CODIGO_ESPECIE"),
                        RetornaValor(QStringLiteral("ZORDA_FIN.ESPECIE_TITULO"), QStringLiteral("CODIGO_ESPECIE"),
                                     QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"), QString(), s.value()));
  dbeEspecieTituloPagExit(dbeEspecieTituloPag);
}

// Only ever shows the card group, never hides it and never stops the page change; hiding is left
// to rdgTipoSubcontratoClick.
void TF_Entidade2_Transportadora::PageControlFreteChanging(TComponent*, bool&) {
  if (rdgTipoSubcontrato->ItemIndex() == 3)
    gbCartao->setVisible(true);
}

// Prepares the holder's data as the user moves between the two card tabs. The three edits are
// disabled first, so they stay closed in browse and for a holder taken from the entity; only a "J"
// entity with the row in edit opens them again.
void TF_Entidade2_Transportadora::PageControl2Changing(TComponent*, bool&) {
  for (TDBEdit* e : {EDTPortador_Nome, EDTPortador_RG, EDTPortador_CPF}) e->setEnabled(false);
  if (!editando(QryTransportadora))
    return;
  const auto& m = F_Entidade2_Detalhe->qryEntidade;
  // For an entity that is not "J" the name, RG and CPF are copied again at each tab change. Values
  // in those three fields are therefore replaced by the entity's current ones.
  if (m.fieldByName(QStringLiteral("TIPO_ENTIDADE")).asString() != QLatin1String("J")) {
    // The holder is the carrier itself.
    QryTransportadora.fieldByName(QStringLiteral("PORTADOR_NOME")).setValue(m.fieldByName(QStringLiteral("NOME")).value());
    QryTransportadora.fieldByName(QStringLiteral("PORTADOR_RG")).setValue(m.fieldByName(QStringLiteral("NUMERO_RG")).value());
    QryTransportadora.fieldByName(QStringLiteral("PORTADOR_CPF")).setValue(m.fieldByName(QStringLiteral("CPF_CNPJ")).value());
  } else {
    for (TDBEdit* e : {EDTPortador_Nome, EDTPortador_RG, EDTPortador_CPF}) e->setEnabled(true);
  }
}

// ---- the code fields of the page

void TF_Entidade2_Transportadora::btnPesquisaEmpresaLocalPagClick(TComponent*) {
  // The key handler calls this method directly, so a disabled button alone would not stop a
  // search. The test keeps a locked field from being changed from the keyboard; the other code
  // fields' searches do the same.
  if (!btnPesquisaEmpresaLocalPag->isEnabled())
    return;
  TCampoCodigo::Foca(dbeEmpresaLocalPag);
  const QVariant r = F_PesquisaGlobal5->Open(t(kEmpresaLocal), 1, 2, 3, pgWordSearch);
  if (r.isNull() || !r.isValid())
    return;
  // The row enters edit only after something was chosen, so a cancelled search leaves its state as
  // it was.
  poeEmEdicao();
  QryTransportadora.fieldByName(QStringLiteral("EMPRESA_LOCAL_PAGAR")).setValue(r);
  TCampoCodigo::Foca(dbeEmpresaLocalPag);
  // The value was set by code, so the exit handler is called to bring the description in line with
  // it at once.
  dbeEmpresaLocalPagExit(dbeEmpresaLocalPag);
}

void TF_Entidade2_Transportadora::dbeEmpresaLocalPagExit(TComponent*) {
  // Leaving the edit as the form closes: nothing to describe.
  if (!QryTransportadora.isActive())
    return;
  // Runs even when the code did not change, because the description field is rewritten below.
  // Passing through the edit is thus enough to leave the row in edit.
  poeEmEdicao();
  const auto& codigo = QryTransportadora.fieldByName(QStringLiteral("EMPRESA_LOCAL_PAGAR"));
  auto& descricao = QryTransportadora.fieldByName(QStringLiteral("DESCRICAO_LOCAL_PAGAR"));
  // An empty code is allowed: the old description goes away and no message is shown.
  if (codigo.asString().trimmed().isEmpty()) {
    descricao.clear();
    return;
  }
  const QVariant n = RetornaValor(QStringLiteral("ZORDA_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CODIGO_EMPRESA"),
                                  QString(), codigo.value());
  // An unknown code stays in the field for the user to correct; only the description is emptied,
  // and focus goes back to the edit.
  if (n.isNull() || n.toString().isEmpty()) {
    descricao.clear();
    MessageBox(t("ATENÇÃO! Empresa Local não localizada, por favor verifique!"), t("Atenção"), MB_OK | MB_ICONWARNING);
    TCampoCodigo::Foca(dbeEmpresaLocalPag);
    return;
  }
  descricao.setValue(n);
}

void TF_Entidade2_Transportadora::dbeEmpresaLocalPagKeyDown(TComponent*, int& Key, Qt::KeyboardModifiers) {
  // The key does just what the search button does, including its enabled test, so both ways of
  // searching stay the same.
  if (Key == 114)
    btnPesquisaEmpresaLocalPagClick(btnPesquisaEmpresaLocalPag);
}

void TF_Entidade2_Transportadora::btnPesquisaEspecieTituloPagClick(TComponent*) {
  // Needed for the same reason as in the local company search: Conta Corrente disables this
  // button, but the key handler still gets here.
  if (!btnPesquisaEspecieTituloPag->isEnabled())
    return;
  TCampoCodigo::Foca(dbeEspecieTituloPag);
  const QVariant r = F_PesquisaGlobal5->Open(t(kEspecieTitulo), 1, 2, 3, pgWordSearch);
  if (r.isNull() || !r.isValid())
    return;
  poeEmEdicao();
  QryTransportadora.fieldByName(QStringLiteral("CODIGO_ESPECIE")).setValue(r);
  TCampoCodigo::Foca(dbeEspecieTituloPag);
  // Looks the description up from the stored code rather than taking it from the search list, so
  // typed and picked codes follow one path.
  dbeEspecieTituloPagExit(dbeEspecieTituloPag);
}

// Works like the local company's exit: edit state first, then an empty code clears the
// description, an unknown one warns and returns focus, and a known one fills it. The lookup key is
// passed as text here.
void TF_Entidade2_Transportadora::dbeEspecieTituloPagExit(TComponent*) {
  // Leaving the edit as the form closes: nothing to describe.
  if (!QryTransportadora.isActive())
    return;
  poeEmEdicao();
  const auto& codigo = QryTransportadora.fieldByName(QStringLiteral("CODIGO_ESPECIE"));
  auto& descricao = QryTransportadora.fieldByName(QStringLiteral("DESCRICAO_ESPECIE_TITULO"));
  if (codigo.asString().trimmed().isEmpty()) {
    descricao.clear();
    return;
  }
  const QVariant n = RetornaValor(QStringLiteral("ZORDA_FIN.ESPECIE_TITULO"), QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_ESPECIE"),
                                  QString(), codigo.asString());
  if (n.isNull() || n.toString().isEmpty()) {
    descricao.clear();
    MessageBox(t("ATENÇÃO! Espécie do Título não localizada, por favor verifique!"), t("Atenção"), MB_OK | MB_ICONWARNING);
    TCampoCodigo::Foca(dbeEspecieTituloPag);
    return;
  }
  descricao.setValue(n);
}

void TF_Entidade2_Transportadora::dbeEspecieTituloPagKeyDown(TComponent*, int& Key, Qt::KeyboardModifiers) {
  if (Key == 114)
    btnPesquisaEspecieTituloPagClick(btnPesquisaEspecieTituloPag);
}

// Offers only accounts that pass the conditions in kContasPagar. The picked code is then checked
// again by dbeContaContabilPagExit with the matching single-account statement.
void TF_Entidade2_Transportadora::btnPesquisaContaContabilPagClick(TComponent*) {
  if (!btnPesquisaContaContabilPag->isEnabled())
    return;
  TCampoCodigo::Foca(dbeContaContabilPag);
  const QVariant r = F_PesquisaGlobal5->Open(t(kContasPagar), 1, 2, 3, pgWordSearch);
  if (r.isNull() || !r.isValid())
    return;
  poeEmEdicao();
  QryTransportadora.fieldByName(QStringLiteral("CODIGO_EMPENHO_PAGAR")).setValue(r);
  TCampoCodigo::Foca(dbeContaContabilPag);
  dbeContaContabilPagExit(dbeContaContabilPag);
}

void TF_Entidade2_Transportadora::dbeContaContabilPagExit(TComponent*) {
  // Leaving the edit as the form closes: nothing to describe.
  if (!QryTransportadora.isActive())
    return;
  poeEmEdicao();
  const auto& codigo = QryTransportadora.fieldByName(QStringLiteral("CODIGO_EMPENHO_PAGAR"));
  auto& descricao = QryTransportadora.fieldByName(QStringLiteral("DESCRICAO_EMPENHO"));
  if (codigo.asString().trimmed().isEmpty()) {
    descricao.clear();
    return;
  }
  // A lookup by code alone would accept accounts that may not be used here, so this field runs its
  // own query with the search's conditions instead of RetornaValor.
  Query conta(&DataModule_Library->Database1);
  conta.sql().setText(t(kContaPagar));
  conta.paramByName(QStringLiteral("CodigoEmpenho")).setValue(codigo.value());
  conta.open();
  // No row means that the code does not exist or that it fails one of the conditions; the user
  // gets the same message for both.
  if (conta.isEmpty()) {
    descricao.clear();
    MessageBox(t("ATENÇÃO! Conta Contábil não localizada, por favor verifique!"), t("Atenção"), MB_OK | MB_ICONWARNING);
    TCampoCodigo::Foca(dbeContaContabilPag);
    return;
  }
  // Fields are counted from 0, so this is the second column, the description. Keep it second in
  // kContaPagar.
  descricao.setValue(conta.field(1).value());
}

void TF_Entidade2_Transportadora::dbeContaContabilPagKeyDown(TComponent*, int& Key, Qt::KeyboardModifiers) {
  if (Key == 114)
    btnPesquisaContaContabilPagClick(btnPesquisaContaContabilPag);
}

void TF_Entidade2_Transportadora::btnPesquisaBancoClick(TComponent*) {
  if (!btnPesquisaBanco->isEnabled())
    return;
  TCampoCodigo::Foca(dbeBanco);
  // This search form is set up through its own members rather than through arguments. Statement,
  // result column and word search are set before each Open, so nothing left by an earlier search
  // can apply here.
  F_PesquisaGlobal->Query.sql().setText(
      QStringLiteral("SELECT /*PRG # 4371*/ Nome \"Nome\", Codigo_Banco \"Código\" FROM ZORDA_FIN.Banco WHERE nome like :wordsearch "));
  // The name comes first in this list and the code second, the reverse of the other searches. The
  // result is the second column, Codigo_Banco, which is stored below.
  F_PesquisaGlobal->ResultField = 2;
  F_PesquisaGlobal->WordSearch = true;
  const QVariant r = F_PesquisaGlobal->Open();
  if (r.isNull() || !r.isValid())
    return;
  poeEmEdicao();
  QryTransportadora.fieldByName(QStringLiteral("CODIGO_BANCO")).setValue(r.toInt());
  TCampoCodigo::Foca(dbeBanco);
  dbeBancoExit(dbeBanco);
}

void TF_Entidade2_Transportadora::dbeBancoExit(TComponent*) {
  // Leaving the edit as the form closes: nothing to describe.
  if (!QryTransportadora.isActive())
    return;
  poeEmEdicao();
  // Read after poeEmEdicao, when the row can take the description that is written below.
  const auto& codigo = QryTransportadora.fieldByName(QStringLiteral("CODIGO_BANCO"));
  if (codigo.isNull())
    return;
  QryTransportadora.fieldByName(QStringLiteral("DESCRICAO_BANCO"))
      .setValue(RetornaValor(QStringLiteral("ZORDA_FIN.BANCO"), QStringLiteral("NOME"), QStringLiteral("CODIGO_BANCO"), QString(),
                             codigo.value()));
}

void TF_Entidade2_Transportadora::dbeBancoKeyDown(TComponent*, int& Key, Qt::KeyboardModifiers) {
  if (Key == 114)
    btnPesquisaBancoClick(btnPesquisaBanco);
}

// ---- the card operations

QVariant TF_Entidade2_Transportadora::recursoPamCard() {
  // Finds the log's resource id in two steps: the integration's row by name, then its card query
  // resource. Names are compared in upper case, so the casing in the tables does not matter. Both
  // card operations call this before they contact the provider, so a missing registration stops
  // them before anything is sent.
  const QVariant api = RetornaValor(QStringLiteral("ZORDA_MAT.INTEGRACAO_API"), QStringLiteral("ID_INTEGRACAO_API"),
                                    QStringLiteral("UPPER(NOME)"), QString(), QStringLiteral("PAMCARD"));
  if (api.isNull() || !api.isValid() || api.toString().isEmpty()) {
    ShowMessage(t("ATENÇÃO! Não foi encontrado nenhum cadastro de API referente a PamCard para executar a consulta."));
    // Abort is relied on to leave the method, as no return follows it; the code below expects a
    // usable id.
    Abort();
  }
  Query r(&DataModule_Library->Database1);
  r.sql().setText(QStringLiteral("SELECT ID_INTEGRACAO_RECURSO FROM ZORDA_MAT.INTEGRACAO_RECURSO\n"
                                 " WHERE ID_INTEGRACAO_API = :ID_INTEGRACAO_API AND UPPER(NOME_RECURSO) = 'FINDCARD'"));
  r.paramByName(QStringLiteral("ID_INTEGRACAO_API")).setValue(api);
  r.open();
  // The resource must be registered under the integration found above; one with the same name
  // under another integration does not count.
  if (r.isEmpty()) {
    ShowMessage(t("ATENÇÃO! Não foi encontrado nenhum cadastro do recurso referente a consulta de cartão da PamCard."));
    Abort();
  }
  return r.field(0).value();
}

// Writes one log row for one exchange with the provider: what was sent, the full reply and a few
// values taken from it. Callers run it right after the reply arrives and before they show it, so a
// refused operation is logged as well as an accepted one.
void TF_Entidade2_Transportadora::gravaLogPamCard(const QVariant& idRecurso, const QVariant& momento, const QString& identificador,
                                                  const QString& situacao, const TReturnPamCard& retorno, const QString& envio) {
  Query log(&DataModule_Library->Database1);
  log.sql().setText(QStringLiteral(
      "insert into zorda_mat.integracao_log (ID_INTEGRACAO_LOG, ID_INTEGRACAO_RECURSO, TIMESTAMP_LOG, IDENTIFICADOR, CHAVE, SITUACAO,\n"
      "       JSON_RETORNO, MENSAGEM_RETORNO, RESOLVE_INTEGRACAO, JSON_ENVIO)\n"
      "values (:ID_INTEGRACAO_LOG, :ID_INTEGRACAO_RECURSO, :TIMESTAMP_LOG, :IDENTIFICADOR, :CHAVE, :SITUACAO,\n"
      "       :JSON_RETORNO, :MENSAGEM_RETORNO, :RESOLVE_INTEGRACAO, :JSON_ENVIO)"));
  // The key is taken from the database sequence before the insert, so each call uses up a number.
  log.paramByName(QStringLiteral("ID_INTEGRACAO_LOG")).setValue(ProximoSequencial(QStringLiteral("ZORDA_MAT.SQ_INTEGRACAO_LOG")));
  log.paramByName(QStringLiteral("ID_INTEGRACAO_RECURSO")).setValue(idRecurso);
  log.paramByName(QStringLiteral("TIMESTAMP_LOG")).setValue(momento);
  log.paramByName(QStringLiteral("IDENTIFICADOR")).setValue(identificador);
  // The company's CNPJ by its digits: a formatted CNPJ is still the same key.
  QString digitos = CNPJ_Empresa;
  digitos.remove(QRegularExpression(QStringLiteral("\\D")));
  // When no digit is left the key is stored as null instead of an empty text.
  log.paramByName(QStringLiteral("CHAVE")).setValue(digitos.isEmpty() ? QVariant() : QVariant(digitos));
  log.paramByName(QStringLiteral("SITUACAO")).setValue(situacao);
  log.paramByName(QStringLiteral("JSON_RETORNO")).setValue(retorno.toString());
  log.paramByName(QStringLiteral("MENSAGEM_RETORNO")).setValue(retorno.valor(2));
  // Result code 0, success, is stored as 0; every other code is stored as 1.
  log.paramByName(QStringLiteral("RESOLVE_INTEGRACAO")).setValue(retorno.codigoResultado() == 0 ? 0 : 1);
  log.paramByName(QStringLiteral("JSON_ENVIO")).setValue(envio);
  log.execSql();
}

namespace {
// Writes the sent pairs as text for the log, in the order they were sent. Each pair gives "title =
// value" followed by a carriage return, the last one included; two pairs give two such lines and
// an empty list gives an empty text.
QString linhasEnvio(const ARFields& pares) {
  QString s;
  for (const RFields& p : pares) s += TTComunicacaoPamCard::fieldsTitle(p.field) + QStringLiteral(" = ") + p.value + QChar(13);
  return s;
}
}  // namespace

// Asks the provider about the card on the row, logs the exchange, shows the reply's message and
// stores the card's status on the carrier row. The log comes before the row's save, and the save
// takes place whatever the reply's result code was.
void TF_Entidade2_Transportadora::SpeedButton2Click(TComponent*) {
  if (!SpeedButton2->isEnabled())
    return;
  auto& q = QryTransportadora;
  // The number is read from the row in memory, so one typed but not yet saved is already used.
  if (q.fieldByName(QStringLiteral("NUMERO_CARTAO")).isNull() ||
      q.fieldByName(QStringLiteral("NUMERO_CARTAO")).asString().isEmpty()) {
    MessageBox(t("Não existe cartão cadastrado. Verifique."), t("Atenção"), MB_OK | MB_ICONWARNING);
    Abort();
  }
  const QVariant recurso = recursoPamCard();
  // The same list is sent and later written to the log, so the log shows exactly the pairs that
  // were passed to the provider.
  const ARFields pares = {{fContratanteDocNum, CNPJ_Empresa}, {fCartaoNum, q.fieldByName(QStringLiteral("NUMERO_CARTAO")).asString()}};
  const std::unique_ptr<TReturnPamCard> r = TTComunicacaoPamCard().getPamCard(TContext::cFinCard, pares);
  gravaLogPamCard(recurso, QDate::currentDate(), QStringLiteral("FindCard"), r->valor(7), *r, linhasEnvio(pares));
  ShowMessage(r->valor(2));
  const QDateTime agora = QDateTime::currentDateTime();
  poeEmEdicao();
  // Stores the reply's value 7 and the local time of the query, as "status - dd/MM/yyyy hh:mm:ss",
  // so the user can see how old the shown status is. The status alone goes to the log.
  q.fieldByName(QStringLiteral("STATUS"))
      .setValue(r->valor(7) + QStringLiteral(" - ") + agora.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
  // The order matters: post ends the row's edit, applyUpdates sends the cached changes to the
  // database, and commitUpdates then clears them from the cache. Other changes pending on the row
  // are saved along with STATUS.
  q.post();
  q.applyUpdates();
  q.commitUpdates();
}

// Sends the carrier and its card's holder to the provider as a new freight card. The data is read
// again from the database, the employee row adds what the entity lacks, the values are brought to
// the layout sent to the provider, and the exchange is logged and shown. The carrier row is not
// written here.
void TF_Entidade2_Transportadora::SpeedButton3Click(TComponent*) {
  if (!SpeedButton3->isEnabled())
    return;
  auto& c = QueryIncluirCartao;
  // Closed first so that the query runs again with the current entity; a result left open from an
  // earlier click could belong to another carrier.
  c.close();
  c.paramByName(QStringLiteral("ID_ENTIDADE")).setValue(F_Entidade2_Detalhe->qryEntidade.fieldByName(QStringLiteral("ID_ENTIDADE")).value());
  c.open();
  // The statement requires a filled RNTRC, so it comes back empty both when the RNTRC is null and
  // when the entity has no stored carrier row. An RNTRC typed but not yet saved does not count.
  if (c.isEmpty()) {
    MessageBox(t("Verifique o RNTRC está preenchido na aba Conhecimento de Transporte."), t("Atenção"), MB_OK | MB_ICONWARNING);
    Abort();
  }
  const QVariant recurso = recursoPamCard();

  // Read apart from the main query so that a carrier without an employee row still gets through;
  // its employee values are then just sent empty.
  Query funcionario(&DataModule_Library->Database1);
  funcionario.sql().setText(QStringLiteral("SELECT * FROM ZORDA_RH.FUNCIONARIO WHERE ID_ENTIDADE = :ID_ENTIDADE"));
  funcionario.paramByName(QStringLiteral("ID_ENTIDADE")).setValue(c.fieldByName(QStringLiteral("ID_ENTIDADE")).value());
  funcionario.open();
  // Null stands for no employee row or no such column. Users of the result must test it, or hand
  // it to textoData, which accepts null.
  const auto doFuncionario = [&](const char* coluna) -> const zorda::data::Field* {
    return funcionario.isEmpty() ? nullptr : funcionario.findField(QLatin1String(coluna));
  };
  const auto f = [&](const char* coluna) { return c.fieldByName(QLatin1String(coluna)).asString(); };
  // Decides who the holder is: for "F" the entity itself, otherwise the person in the PORTADOR
  // columns, with the entity sent as the company further down.
  const bool fisica = f("TIPO_ENTIDADE") == QLatin1String("F");
  // Takes its text by value, so removing the hyphens never changes the caller's string.
  const auto semHifen = [](QString s) { return s.remove(QLatin1Char('-')); };

  QString cartao = f("NUMERO_CARTAO");
  cartao.remove(QLatin1Char(' '));
  // Padded with zeros on the left to nine characters: "1234567" becomes "001234567". A longer one
  // is not cut.
  const QString rntrc = f("RNTRC").rightJustified(9, QLatin1Char('0'));
  const auto* ufRg = doFuncionario("UF_EMISSAO_RG");
  const QString fone = f("FONE");
  // Takes the area code from a phone written as "(DD)NNNN-NNNN": two characters after the opening
  // bracket, with a zero in front, giving "0DD". An empty phone gives just "0".
  const QString ddd = QStringLiteral("0") + fone.mid(1, 2);
  // Once the hyphen is gone, "(DD)NNNN-NNNN" is "(DD)NNNNNNNN"; the number starts at position 4,
  // after the bracketed area code. This depends on the phone being stored with the brackets.
  const QString numeroFone = semHifen(fone).mid(4, 13);
  const QString celular = f("CELULAR");
  // Without a mobile, the landline's area code and number are sent in the mobile fields as well,
  // so these are not left empty when a landline exists.
  const bool semCelular = c.fieldByName(QStringLiteral("CELULAR")).isNull() || celular.isEmpty();
  QString numero = f("NUMERO");
  // The number field gets digits only, and the complement carries the original text. "120 A" is
  // sent as "120", with ", número 120 A" added to the complement so that the letter is not lost.
  QString numeroDigitos = numero;
  numeroDigitos.remove(QRegularExpression(QStringLiteral("\\D")));
  // Skips the day and its slash: from dd/MM/yyyy it keeps MM/yyyy, seven characters from position
  // 3. With no date the result is empty.
  const QString resideDesde = textoData(c.findField(QStringLiteral("RESIDE_DESDE"))).mid(3, 7);

  // Document and name follow the entity type, but RG and birth date do not: the entity's value is
  // used when it is not null and the PORTADOR value otherwise. Missing optional values are sent as
  // empty texts, not left out of the list.
  ARFields pares = {
      {fContratanteDocNum, CNPJ_Empresa},
      {fCartaoNum, cartao},
      {fCartaoPortadorDocTipo, QStringLiteral("2")},
      {fCartaoPortadorDocNum, fisica ? f("CPF_CNPJ") : f("PORTADOR_CPF")},
      {fCartaoPortadorRg, c.fieldByName(QStringLiteral("NUMERO_RG")).isNull() ? f("PORTADOR_RG") : f("NUMERO_RG")},
      {fCartaoPortadorUfrg, ufRg && !ufRg->isNull() ? ufRg->asString() : QString()},
      {fCartaoPortadorRgEmissorId, QStringLiteral("1")},
      {fCartaoPortadorRgEmissaoData, textoData(doFuncionario("DATA_EMISSAO_RG"))},
      {fCartaoPortadorRntrc, rntrc},
      {fCartaoPortadorNome, fisica ? f("NOME") : f("PORTADOR_NOME")},
      {fCartaoPortadorDataNasc, c.fieldByName(QStringLiteral("DATA_NASCIMENTO")).isNull()
                                    ? textoData(c.findField(QStringLiteral("PORTADOR_DATA_NASCIMENTO")))
                                    : textoData(c.findField(QStringLiteral("DATA_NASCIMENTO")))},
      {fCartaoPortadorNacionalidadeId, QStringLiteral("1")},
      {fCartaoPortadorSexo, doFuncionario("SEXO") ? doFuncionario("SEXO")->asString() : QString()},
      {fCartaoPortadorEndLogradouro, f("ENDERECO")},
      {fCartaoPortadorEndNum, numeroDigitos},
      {fCartaoPortadorEndCocomplemento, f("COMPLEMENTO_ENDERECO") + t(", número ") + numero},
      {fCartaoPortadorEndBairro, f("BAIRRO")},
      {fCartaoPortadorEndCidade, f("CIDADE")},
      {fCartaoPortadorEndUf, f("UF")},
      {fCartaoPortadorEndPais, f("DESCRICAO_PAIS")},
      {fCartaoPortadorEndCep, semHifen(f("CEP"))},
      {fCartaoPortadorEndPropTipoId, f("TIPO_PROPRIEDADE")},
      {fCartaoPortadorEndResideDesde, resideDesde},
      {fCartaoPortadorTelFoneDdd, ddd},
      {fCartaoPortadorTelFoneNum, numeroFone},
      {fCartaoPortadorCelOperadoraId, f("OPERADORA_CELULAR")},
      {fCartaoPortadorCelDdd, semCelular ? ddd : QStringLiteral("0") + celular.mid(1, 2)},
      {fCartaoPortadorCelNumero, semCelular ? numeroFone : semHifen(celular).mid(4, 13)},
  };
  // Added only when the entity is not "F". The holder fields above then describe the person, and
  // these three describe the entity that the card belongs to, with the same padded RNTRC.
  if (!fisica) {
    pares << RFields{fCartaoEmpresaNome, f("NOME")} << RFields{fCartaoEmpresaCnpj, f("CPF_CNPJ")}
          << RFields{fCartaoEmpresaRntrc, rntrc};
  }
  const std::unique_ptr<TReturnPamCard> r = TTComunicacaoPamCard().getPamCard(TContext::cInsertCardFreight, pares);
  // Result code 0 means the card was included. The log's situation is this fixed text, while the
  // card query logs the status from the reply.
  const QString situacao = r->codigoResultado() == 0 ? t("Inclusão OK") : t("Erro de Inclusão");
  gravaLogPamCard(recurso, QDateTime::currentDateTime(), QStringLiteral("InsertCardFreight"), situacao, *r, linhasEnvio(pares));
  // Shows the whole reply, not just its message as the card query does. It comes after the log, so
  // the exchange is already recorded when the user reads it.
  ShowMessage(r->toString());
}

}  // namespace zorda::entities
