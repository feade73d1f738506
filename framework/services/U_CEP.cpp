/*
 * Looks up postal codes through a web service and keeps the local city and postal-code tables
 * supplied with what it finds. Consulta() resolves one code into Dados and stores any missing city
 * or code. Pesquisa() shows the dialog, where a search by address fills an in-memory table behind
 * the grid, and then passes the chosen row's code to Consulta(). Both report by number: 0 is
 * success, -1 a malformed or unknown code, 9 a failure, and Pesquisa() adds -2 for a cancelled
 * dialog.
 */
#include "framework/services/U_CEP.h"

#include "framework/U_ZORDA.h"
#include "framework/services/ServiceSettings.h"
#include "platform/ui/screenregistry.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace zorda::framework::services {

// Expects digits without a hyphen: "01001000" becomes "01001-000". Texts shorter than five
// characters come back unchanged, and one that already has its hyphen would get a second.
QString insereTracoCep(const QString& cep) {
  if (cep.isEmpty())
    return cep;
  QString out = cep;
  if (out.size() >= 5)
    out.insert(5, QLatin1Char('-'));
  return out;
}

TF_CEP::TF_CEP(TComponent* owner) : TForm(owner, QStringLiteral("F_CEP")) {
  setCaption(QStringLiteral("Pesquisa CEP"));
  setPosition(TPosition::poScreenCenter);
  auto* layout = new QVBoxLayout(this);
  ToolBar1 = new TToolBar(this, this, QStringLiteral("ToolBar1"));
  btnOK = new TSpeedButton(this, ToolBar1, QStringLiteral("btnOK"), QStringLiteral("&OK"));
  btnCancela = new TSpeedButton(this, ToolBar1, QStringLiteral("btnCancela"), QStringLiteral("&Cancela"));
  btnLocalizar = new TSpeedButton(this, ToolBar1, QStringLiteral("btnLocalizar"), QStringLiteral("&Localizar"));
  ToolBar1->addControl(btnOK);
  ToolBar1->addControl(btnCancela);
  ToolBar1->addControl(btnLocalizar);
  layout->addWidget(ToolBar1);
  auto* fields = new QGridLayout();
  // Creates a label and an upper-casing box on one grid row and stores the box in the member
  // passed by reference. The inner lambda copies the pointer, because it runs long after this
  // local reference is gone.
  auto addBox = [&](TEdit*& box, const QString& name, const QString& label, int row) {
    fields->addWidget(new TLabel(this, this, QStringLiteral("L") + name, label), row, 0);
    box = new TEdit(this, this, name);
    QObject::connect(box, &QLineEdit::textEdited, box, [box](const QString& t) {
      // The position is restored because setText() sends the cursor to the end of the box.
      const int at = box->cursorPosition();
      box->setText(t.toUpper());
      box->setCursorPosition(at);
    });
    fields->addWidget(box, row, 1);
  };
  addBox(edtUf, QStringLiteral("edtUf"), QStringLiteral("UF"), 0);
  addBox(edtMunic, QStringLiteral("edtMunic"), QStringLiteral("Município"), 1);
  addBox(edtEnd, QStringLiteral("edtEnd"), QStringLiteral("Endereço"), 2);
  addBox(edtBairro, QStringLiteral("edtBairro"), QStringLiteral("Bairro"), 3);
  fields->addWidget(new TLabel(this, this, QStringLiteral("LLimitar"), QStringLiteral("Limitar ao máximo")), 4, 0);
  spnLimite = new QSpinBox(this);
  spnLimite->setRange(1, 9999);
  spnLimite->setValue(30);
  fields->addWidget(spnLimite, 4, 1);
  fields->addWidget(new TLabel(this, this, QStringLiteral("LResultados"), QStringLiteral("Resultados")), 4, 2);
  layout->addLayout(fields);

  // The unique_ptr members own the table and its data source; mtCep and dsCep are plain pointers
  // to the same objects and must not be deleted.
  mtOwned_ = std::make_unique<zorda::data::MemTable>();
  mtCep = mtOwned_.get();
  // btnLocalizarClick appends its values by position, so this field order and the one there have
  // to change together.
  for (const char* f : {"Cep", "Endereco", "Bairro", "Municipio", "Uf"})
    mtCep->addField(zorda::data::FieldType::String, QString::fromLatin1(f), 200);
  mtCep->createDataSet();
  dsOwned_ = std::make_unique<zorda::data::DataSource>(mtCep);
  dsCep = dsOwned_.get();
  grdCep = new TDBGrid(this, this, QStringLiteral("grdCep"));
  grdCep->setDataSource(dsCep);
  grdCep->setColumns({{QStringLiteral("Cep"), QStringLiteral("CEP"), 80, true},
                      {QStringLiteral("Endereco"), QString(), 250, true},
                      {QStringLiteral("Bairro"), QString(), 150, true},
                      {QStringLiteral("Municipio"), QString(), 150, true},
                      {QStringLiteral("Uf"), QStringLiteral("UF"), 30, true}});
  layout->addWidget(grdCep);

  PopupMenu1 = new TPopupMenu(this, QStringLiteral("PopupMenu1"));
  Localizar1 = new TMenuItem(this, PopupMenu1, QStringLiteral("Localizar1"), QStringLiteral("&Localizar"), ShortCut(VK_F3));
  OK1 = new TMenuItem(this, PopupMenu1, QStringLiteral("OK1"), QStringLiteral("OK"), ShortCut(VK_RETURN));
  Cancela1 = new TMenuItem(this, PopupMenu1, QStringLiteral("Cancela1"), QStringLiteral("Cancela"), ShortCut(VK_ESCAPE));
  // The grid gets its own menu because Enter means something else there: it accepts the current
  // row, while in the rest of the form it starts a search.
  grdCep->PopupMenu = PopupMenu1;
  // Outside the grid Enter searches (a refined address is typed and sent without leaving the box);
  // F3 and Esc act wherever the focus is.
  PopupMenuPesquisa = new TPopupMenu(this, QStringLiteral("PopupMenuPesquisa"));
  auto* localizarF3 = new TMenuItem(this, PopupMenuPesquisa, QStringLiteral("Localizar2"), QStringLiteral("&Localizar"),
                                    ShortCut(VK_F3));
  auto* localizarEnter = new TMenuItem(this, PopupMenuPesquisa, QStringLiteral("Localizar3"), QStringLiteral("Localizar"),
                                       ShortCut(VK_RETURN));
  auto* cancela = new TMenuItem(this, PopupMenuPesquisa, QStringLiteral("Cancela2"), QStringLiteral("Cancela"),
                                ShortCut(VK_ESCAPE));
  PopupMenu = PopupMenuPesquisa;
  localizarF3->OnClick = bindHandler<TF_CEP>(this, &TF_CEP::btnLocalizarClick);
  localizarEnter->OnClick = bindHandler<TF_CEP>(this, &TF_CEP::btnLocalizarClick);
  cancela->OnClick = bindHandler<TF_CEP>(this, &TF_CEP::btnCancelaClick);

  btnOK->OnClick = bindHandler<TF_CEP>(this, &TF_CEP::btnOKClick);
  btnCancela->OnClick = bindHandler<TF_CEP>(this, &TF_CEP::btnCancelaClick);
  btnLocalizar->OnClick = bindHandler<TF_CEP>(this, &TF_CEP::btnLocalizarClick);
  Localizar1->OnClick = bindHandler<TF_CEP>(this, &TF_CEP::btnLocalizarClick);
  OK1->OnClick = bindHandler<TF_CEP>(this, &TF_CEP::btnOKClick);
  Cancela1->OnClick = bindHandler<TF_CEP>(this, &TF_CEP::btnCancelaClick);
  grdCep->OnDblClick = bindHandler<TF_CEP>(this, &TF_CEP::btnOKClick);
}

void TF_CEP::Inicializa() {
  Dados = TDadosCEP{};
}

// The code must be nine characters with the hyphen at index 5, as in "01001-000"; whether the
// others are digits is not checked. A malformed code returns before Dados is touched, so the
// previous answer stays, while an unknown one leaves Dados cleared.
int TF_CEP::Consulta(const QString& pCEP) {
  if (pCEP.size() != 9 || pCEP.indexOf(QLatin1Char('-')) != 5)
    return -1;
  try {
    Inicializa();
    QString cep = pCEP;
    // The service is asked with the bare eight digits; the hyphen is put back when the answer is
    // stored.
    cep.remove(QLatin1Char('-'));
    const CepStructArray answer = GetIQBZCep()->ConsultaCep(ServiceSettings::cepHashAut(), cep, ServiceSettings::cepInfo());
    if (answer.isEmpty())
      return -1;
    // Further entries of the answer are ignored.
    const CepStruct& first = answer.first();
    Dados.CodigoMunicipio = first.cod_munic;
    Dados.CEP = insereTracoCep(first.cep);
    Dados.Endereco = first.endereco;
    Dados.UF = first.uf;
    Dados.Municipio = first.nome_munic;
    Dados.Bairro = first.bairro;
    // Runs inside the try block, so a database failure also ends in 9, with Dados already filled
    // from the service.
    SincronizaTabelas();
    return 0;
  } catch (const std::exception&) {
    return 9;
  }
}

// Finds or creates the city, then the postal code. The city goes first because the postal-code row
// stores its id, and that id is also left in Dados.IDCidade for the caller.
void TF_CEP::SincronizaTabelas() {
  // The match needs the same state and exactly the same name as the service sent; a different
  // spelling is treated as a new city.
  auto city = novaQuery(QStringLiteral("SELECT ID_CIDADE FROM ZORDA_FIN.CIDADE WHERE UF = :UF AND DESCRICAO = :DESCRICAO"));
  city->paramByName(QStringLiteral("UF")).setAsString(Dados.UF);
  city->paramByName(QStringLiteral("DESCRICAO")).setAsString(Dados.Municipio);
  city->open();
  if (!city->isEmpty()) {
    Dados.IDCidade = city->field(0).asFloat();
  } else {
    bool numeric = false;
    const double ibge = Dados.CodigoMunicipio.trimmed().toDouble(&numeric);
    // The municipality code is validated before a sequence number is drawn, so an invalid one uses
    // up no id and inserts nothing.
    if (!numeric)
      throw ui::Error(QStringLiteral("Código de município inválido: %1").arg(Dados.CodigoMunicipio));
    Dados.IDCidade = ProximoSequencial(QStringLiteral("ZORDA_FIN.SQ_CIDADE"));
    // The new id is bound once by name and serves as both ID_CIDADE and CODIGO.
    auto ins = novaQuery(QStringLiteral("INSERT INTO ZORDA_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE) "
                                        "VALUES (:ID, :ID, :DESCRICAO, :UF, :IBGE)"));
    ins->paramByName(QStringLiteral("ID")).setAsFloat(Dados.IDCidade);
    ins->paramByName(QStringLiteral("DESCRICAO")).setAsString(Dados.Municipio);
    ins->paramByName(QStringLiteral("UF")).setAsString(Dados.UF);
    ins->paramByName(QStringLiteral("IBGE")).setAsFloat(ibge);
    ins->execSql();
  }
  auto cep = novaQuery(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.CEP WHERE CEP = :CEP"));
  cep->paramByName(QStringLiteral("CEP")).setAsString(Dados.CEP);
  cep->open();
  // An existing row is left as it is; a changed street or district from the service does not
  // update it. The key is compared in its hyphenated form.
  if (cep->field(0).asInteger() == 0) {
    auto ins = novaQuery(QStringLiteral("INSERT INTO ZORDA_FIN.CEP (CEP, LOGRADOURO, CODIGO_CIDADE, BAIRRO) "
                                        "VALUES (:CEP, :LOGRADOURO, :CIDADE, :BAIRRO)"));
    ins->paramByName(QStringLiteral("CEP")).setAsString(Dados.CEP);
    ins->paramByName(QStringLiteral("LOGRADOURO")).setAsString(Dados.Endereco);
    ins->paramByName(QStringLiteral("CIDADE")).setAsFloat(Dados.IDCidade);
    ins->paramByName(QStringLiteral("BAIRRO")).setAsString(Dados.Bairro);
    ins->execSql();
  }
}

void TF_CEP::btnLocalizarClick(TComponent*) {
  // Failures are not caught here: they reach the library's exception handler and the grid keeps its rows.
  const CepStructArray answer =
      GetIQBZCep()->ConsultaEndereco(ServiceSettings::cepHashAut(), edtEnd->Text(), edtBairro->Text(), edtMunic->Text(),
                                     edtUf->Text(), spnLimite->value(), ServiceSettings::cepInfo());
  mtCep->emptyTable();
  for (const CepStruct& c : answer)
    mtCep->appendRecord({insereTracoCep(c.cep), c.endereco, c.bairro, c.nome_munic, c.uf});
  // Puts the cursor on the first result, the row that OK takes if the user selects no other.
  mtCep->first();
  // With the focus in the grid, the next Enter accepts a row instead of repeating the search.
  grdCep->setFocus();
}

void TF_CEP::btnOKClick(TComponent*) { setModalResult(mrOk); }
void TF_CEP::btnCancelaClick(TComponent*) { setModalResult(mrCancel); }

int TF_CEP::Pesquisa() {
  if (ShowModal() != mrOk)
    return -2;
  // An empty grid gives an empty code, which Consulta() rejects with -1. The chosen row is looked
  // up again because the grid has no municipality code, and SincronizaTabelas() needs it to create
  // a city.
  const QString cep = mtCep->isEmpty() ? QString() : mtCep->fieldByName(QStringLiteral("Cep")).asString();
  return Consulta(cep);
}


namespace {

// The search by address, as a registry screen opens it; "&Localizar" asks the postal-code service.
const ScreenRegistration registro({QStringLiteral("TF_CEP"), {}, {}, [](const QStringList&) {
                                     // The form is created for each opening and freed on both the
                                     // normal and the failing path. The result of Pesquisa() is
                                     // not used here; what remains of the search is what
                                     // Consulta() saved in the tables.
                                     auto* f = zorda::ui::create<TF_CEP>(TApplication::current());
                                     try {
                                       f->Pesquisa();
                                     } catch (...) {
                                       f->Free();
                                       throw;
                                     }
                                     f->Free();
                                   }});

}  // namespace

}  // namespace zorda::framework::services
