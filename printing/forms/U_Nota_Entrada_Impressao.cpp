#include "printing/forms/U_Nota_Entrada_Impressao.h"

#include "framework/ActiveControl.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/U_ZORDA.h"
#include "platform/data/dataerror.h"
#include "platform/data/datasource.h"
#include "platform/data/field.h"
#include "platform/data/query.h"
#include "platform/ui/keys.h"
#include "platform/ui/messages.h"

#include <QGridLayout>

namespace zorda::layouts::entrada {

LibraryGlobal<TF_Nota_Entrada_Impressao> F_Nota_Entrada_Impressao;

namespace {

// The property edit's text as a number; any other text (the empty one included) is the conversion error.
double numeroDaPropriedade(const QString& texto) {
  bool ok = false;
  const double v = QString(texto).replace(u',', u'.').toDouble(&ok);
  if (!ok)
    throw data::DataError(QStringLiteral("'%1' não é um valor de ponto flutuante válido").arg(texto));
  return v;
}

bool emEdicao(const data::DataSet& d) { return d.state() == data::DataSetState::Edit || d.state() == data::DataSetState::Insert; }

QString textoDe(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

}  // namespace

TF_Nota_Entrada_Impressao::TF_Nota_Entrada_Impressao(TComponent* owner) : framework::TFilter(owner, QStringLiteral("F_Nota_Entrada_Impressao")) {
  setCaption(QStringLiteral("Impressão"));
  auto* grade = new QGridLayout(ClientArea);
  Label1 = new TLabel(this, ClientArea, QStringLiteral("Label1"), QStringLiteral("Cliente"));
  DBEdit1 = new TDBEdit(this, ClientArea, QStringLiteral("DBEdit1"));
  DBEdit1->setDataField(QStringLiteral("CODIGO_CLIENTE"));
  b_Cliente = new TSpeedButton(this, ClientArea, QStringLiteral("b_Cliente"), QStringLiteral("..."));
  DBText1 = new TDBText(this, ClientArea, QStringLiteral("DBText1"));
  DBText1->setDataField(QStringLiteral("RAZAO_SOCIAL_CLIENTE"));
  QFont negrito = DBText1->font();
  negrito.setBold(true);
  DBText1->setFont(negrito);
  Label2 = new TLabel(this, ClientArea, QStringLiteral("Label2"), QStringLiteral("Transportadora"));
  DBEdit2 = new TDBEdit(this, ClientArea, QStringLiteral("DBEdit2"));
  DBEdit2->setDataField(QStringLiteral("SEQUENCIAL_TRANSPORTADORA"));
  b_transportadora = new TSpeedButton(this, ClientArea, QStringLiteral("b_transportadora"), QStringLiteral("..."));
  Lb_Transportadora = new TLabel(this, ClientArea, QStringLiteral("Lb_Transportadora"), QStringLiteral("-"));
  Label3 = new TLabel(this, ClientArea, QStringLiteral("Label3"), QStringLiteral("Propriedade"));
  Edit_Propriedade = new TEdit(this, ClientArea, QStringLiteral("Edit_Propriedade"));
  b_propriedade = new TSpeedButton(this, ClientArea, QStringLiteral("b_propriedade"), QStringLiteral("..."));
  Lb_Propriedade = new TLabel(this, ClientArea, QStringLiteral("Lb_Propriedade"), QStringLiteral("-"));
  int linha = 0;
  for (auto [rotulo, edit, botao, nome] : {std::tuple<QWidget*, QWidget*, QWidget*, QWidget*>{Label1, DBEdit1, b_Cliente, DBText1},
                                           {Label2, DBEdit2, b_transportadora, Lb_Transportadora},
                                           {Label3, Edit_Propriedade, b_propriedade, Lb_Propriedade}}) {
    grade->addWidget(rotulo, linha, 0);
    grade->addWidget(edit, linha, 1);
    grade->addWidget(botao, linha, 2);
    grade->addWidget(nome, linha, 3);
    ++linha;
  }
  b_Cliente->OnClick = bindHandler(this, &TF_Nota_Entrada_Impressao::b_ClienteClick);
  b_transportadora->OnClick = bindHandler(this, &TF_Nota_Entrada_Impressao::b_transportadoraClick);
  b_propriedade->OnClick = bindHandler(this, &TF_Nota_Entrada_Impressao::b_propriedadeClick);
  DBEdit1->OnExit = bindHandler(this, &TF_Nota_Entrada_Impressao::DBEdit1Exit);
  DBEdit2->OnExit = bindHandler(this, &TF_Nota_Entrada_Impressao::DBEdit2Exit);
  Edit_Propriedade->OnExit = bindHandler(this, &TF_Nota_Entrada_Impressao::Edit_PropriedadeExit);
  // F3 presses the lookup (the customer's and the property's only while their button is enabled).
  auto f3 = [](TSpeedButton* botao, bool seHabilitado) {
    return [botao, seHabilitado](TComponent*, int& Key, Qt::KeyboardModifiers) {
      if (Key == VK_F3 && (!seHabilitado || botao->isEnabled()))
        botao->Click();
    };
  };
  DBEdit1->OnKeyDown = f3(b_Cliente, true);
  Edit_Propriedade->OnKeyDown = f3(b_propriedade, true);
  DBEdit2->OnKeyDown = f3(b_transportadora, false);
}

void TF_Nota_Entrada_Impressao::defineNota(data::DataSource* nota, double* id_propriedade, QString* situacao_impressao) {
  nota_ = nota;
  idPropriedade_ = id_propriedade;
  situacao_ = situacao_impressao;
  for (auto* c : {DBEdit1, DBEdit2})
    c->setDataSource(nota);
  DBText1->setDataSource(nota);
}

data::DataSet& TF_Nota_Entrada_Impressao::nota() const { return *nota_->dataSet(); }

QString TF_Nota_Entrada_Impressao::metodo() const { return textoDe(framework::RetornaConfig(QStringLiteral("calculo_faturamento"))); }

void TF_Nota_Entrada_Impressao::FormShow(TComponent* Sender) {
  framework::TFilter::FormShow(Sender);
  DBEdit2Exit(Sender);
  const QString m = metodo();
  const bool a = m == QLatin1String("METODO_A"), c = m == QLatin1String("METODO_C");
  for (QWidget* w : std::initializer_list<QWidget*>{Label3, b_propriedade, Edit_Propriedade, Lb_Propriedade})
    w->setVisible(a || c);
  if (a) {
    Edit_Propriedade->setText(QString());
    Lb_Propriedade->setText(QStringLiteral("-"));
    Edit_Propriedade->setText(nota().fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).asString());
    Edit_PropriedadeExit(Sender);
    const data::Field& cliente = nota().fieldByName(QStringLiteral("CODIGO_CLIENTE"));
    *situacao_ = cliente.isNull() || cliente.asFloat() == 0 ? QStringLiteral("G") : QStringLiteral("I");
  } else if (c) {
    for (QWidget* w : std::initializer_list<QWidget*>{Label1, DBEdit1, b_Cliente, DBText1})
      w->setVisible(false);
    Edit_Propriedade->setText(nota().fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).asString());
  } else {
    Edit_Propriedade->setText(QString());
  }
  nota().edit();
  *idPropriedade_ = 0;
}

void TF_Nota_Entrada_Impressao::B_OKClick(TComponent*) {
  framework::LeaveActiveControl(*this);
  data::DataSet& n = nota();
  if (metodo() != QLatin1String("METODO_C")) {
    auto q = framework::novaQuery(QStringLiteral("SELECT 1 FROM zorda_fin.cliente ") + QStringLiteral(" WHERE codigo_cliente = :codigo "));
    q->paramByName(QStringLiteral("codigo")).setAsFloat(n.fieldByName(QStringLiteral("CODIGO_CLIENTE")).asFloat());
    q->open();
    if (q->eof()) {
      MessageDlg(QStringLiteral("Cliente não cadastrado !"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
      Abort();
    }
  }
  if (n.fieldByName(QStringLiteral("CGC_CLIENTE")).asString().isEmpty())
    n.fieldByName(QStringLiteral("CGC_CLIENTE"))
        .setValue(framework::RetornaValor(QStringLiteral("ZORDA_FIN.CLIENTE"), QStringLiteral("CGC"), QStringLiteral("CGC"), QString(),
                                          n.fieldByName(QStringLiteral("CGC_FORNECEDOR")).value()));
  const QString propriedade = Edit_Propriedade->Text().trimmed();
  if (!propriedade.isEmpty()) {
    *idPropriedade_ = numeroDaPropriedade(propriedade);
    n.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).setAsFloat(*idPropriedade_);
  } else {
    n.fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).clear();
  }
  if (emEdicao(n)) {
    n.post();
    try {
      n.applyUpdates();
    } catch (...) {
      n.cancelUpdates();
      throw;
    }
    n.commitUpdates();
  }
  setModalResult(mrOk);
}

// Cancel also drops what was typed into the record, so that a later save of the list does not
// store it.
void TF_Nota_Entrada_Impressao::B_CancelaClick(TComponent*) {
  *idPropriedade_ = 0;
  if (nota_ && emEdicao(nota()))
    nota().cancel();
  setModalResult(mrCancel);
}

void TF_Nota_Entrada_Impressao::b_ClienteClick(TComponent* Sender) {
  DBEdit1->setFocus();
  const QVariant r = framework::F_PesquisaGlobal2->Open(
      QStringLiteral("SELECT razao_social \"Razão Social\", codigo_cliente \"Código\", cgc \"CGC\", nome_fantazia \"Fantasia\""
                     "  FROM ZORDA_FIN.CLIENTE /* Clausula WHERE */ /* Clausula ORDER BY */"),
      2, 1, 1, framework::pgWordSearch);
  if (r.isNull())
    return;
  nota().fieldByName(QStringLiteral("CODIGO_CLIENTE")).setValue(r);
  DBEdit1Exit(Sender);
}

void TF_Nota_Entrada_Impressao::b_propriedadeClick(TComponent* Sender) {
  Edit_Propriedade->setFocus();
  QVariant r;
  if (metodo() != QLatin1String("METODO_A")) {
    r = framework::F_PesquisaGlobal2->Open(QStringLiteral("SELECT DESCRICAO \"Descrição\", id_propriedade_rural \"Código\""
                                                          "  FROM ZORDA_PEC.PROPRIEDADE_RURAL /* Clausula WHERE */ /* Clausula ORDER BY */"),
                                           2, 1, 1, framework::pgWordSearch);
  } else {
    const data::Field& cliente = nota().fieldByName(QStringLiteral("CODIGO_CLIENTE"));
    if (cliente.isNull())
      r = framework::F_PesquisaGlobal2->Open(QStringLiteral("SELECT p.endereco \"Endereço\", p.id_propriedade_rural \"Código\""
                                                            "  FROM ZORDA_COOP.PROPRIEDADE_RURAL p /* Clausula WHERE */ /* Clausula ORDER BY */"),
                                             2, 1, 1, framework::pgWordSearch);
    else
      r = framework::F_PesquisaGlobal2->Open(
          QStringLiteral("SELECT p.endereco \"Endereço\", p.id_propriedade_rural \"Código\""
                         "  FROM ZORDA_COOP.PROPRIEDADE_RURAL p, ZORDA_FIN.CLIENTE c"
                         " WHERE c.id_entidade = p.id_entidade AND c.codigo_cliente = :CODIGO_CLIENTE"
                         " /* Clausula WHERE */ /* Clausula ORDER BY */"),
          {{QStringLiteral("CODIGO_CLIENTE"), cliente.asFloat()}}, 2, 1, 1, framework::pgWordSearch);
  }
  if (r.isNull())
    return;
  Edit_Propriedade->setText(r.toString());
  Edit_PropriedadeExit(Sender);
}

void TF_Nota_Entrada_Impressao::b_transportadoraClick(TComponent* Sender) {
  DBEdit2->setFocus();
  const QVariant r = framework::F_PesquisaGlobal2->Open(
      QStringLiteral("SELECT razao_social \"Razão Social\", sequencial_transportadora \"Código\""
                     "  FROM ZORDA_VEN.TRANSPORTADORA /* Clausula WHERE */ /* Clausula ORDER BY */"),
      2, 1, 1, framework::pgWordSearch);
  if (r.isNull())
    return;
  nota().fieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).setValue(r);
  DBEdit2Exit(Sender);
}

void TF_Nota_Entrada_Impressao::DBEdit1Exit(TComponent*) {
  nota().fieldByName(QStringLiteral("RAZAO_SOCIAL_CLIENTE"))
      .setValue(framework::RetornaValor(QStringLiteral("ZORDA_FIN.CLIENTE"), QStringLiteral("Razao_Social"), QStringLiteral("CODIGO_CLIENTE"),
                                        QString(), nota().fieldByName(QStringLiteral("CODIGO_CLIENTE")).value()));
}

void TF_Nota_Entrada_Impressao::Edit_PropriedadeExit(TComponent*) {
  const QString texto = Edit_Propriedade->Text();
  if (metodo() != QLatin1String("METODO_A")) {
    Lb_Propriedade->setText(textoDe(framework::RetornaValor(QStringLiteral("ZORDA_PEC.Propriedade_Rural"), QStringLiteral("descricao"),
                                                            QStringLiteral("id_propriedade_rural"), QString(), texto)));
    nota().fieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).setAsFloat(numeroDaPropriedade(texto));
  } else {
    Lb_Propriedade->setText(textoDe(framework::RetornaValor(QStringLiteral("ZORDA_COOP.Propriedade_Rural"), QStringLiteral("endereco"),
                                                            QStringLiteral("id_propriedade_rural"), QString(), texto)));
  }
}

void TF_Nota_Entrada_Impressao::DBEdit2Exit(TComponent*) {
  Lb_Transportadora->setText(textoDe(framework::RetornaValor(QStringLiteral("ZORDA_VEN.TRANSPORTADORA"), QStringLiteral("Razao_Social"),
                                                             QStringLiteral("sequencial_transportadora"), QString(),
                                                             nota().fieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).value())));
}

}  // namespace zorda::layouts::entrada
