/*
 * Edits one delivery-place row of the customer form's qryLocalEntrega, through controls that the
 * constructor binds to that form's data source. FormShow sets which address fields can be typed in
 * and dresses the document field for the kind of person and country. Leaving the CEP field or
 * choosing a CEP in the search then fills the address, from the postal-code service when web() is
 * true and from the CEP tables otherwise. The handlers read settings and entity data from
 * F_Entidade2_Detalhe, so that form must exist with its queries open before this one is shown.
 */
#include "entities/customer/U_Entidade2_Cliente_Local_Entrega.h"

#include "entities/customer/U_Entidade2_Cliente.h"
#include "entities/customer/U_Entidade2_Cliente_EditorLista.h"
#include "entities/master/U_Entidade2.h"
#include "entities/master/U_Entidade2_Detalhe.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/CampoCodigo.h"
#include "framework/DataModule_Library.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/keys.h"
#include "platform/ui/messages.h"

namespace zorda::entities {

using namespace zorda::framework;
using zorda::data::DataSetState;

namespace {
QString t(const char* s) { return QString::fromUtf8(s); }
void pinta(QWidget* w, bool habilitado) {
  QPalette p = w->palette();
  p.setColor(QPalette::Base, habilitado ? QColor(Qt::white) : QColor(0xF0, 0xF0, 0xF0));
  w->setPalette(p);
}
}  // namespace

TF_Entidade2_Cliente_Local_Entrega::TF_Entidade2_Cliente_Local_Entrega(TComponent* owner)
    : TF_DetailGrid2(owner, QStringLiteral("F_Entidade2_Cliente_Local_Entrega")) {
  setCaption(QStringLiteral("Local de entrega"));
  resize(620, 520);
  // The cast is unchecked: the owner must be a TF_Entidade2_Cliente, and cliente() relies on the
  // same rule later.
  auto* ds = &static_cast<TF_Entidade2_Cliente*>(owner)->dsLocalEntrega;
  auto* g = new QGridLayout(ClientArea);
  int l = 0;
  dbeCEP = editRotulado(this, ClientArea, g, l, ds, "CEP", "dbeCEP", "CEP");
  sbPesquisaCEP = new TSpeedButton(this, ClientArea, QStringLiteral("sbPesquisaCEP"), QStringLiteral("..."));
  // The call above passes l without advancing it, so the button lands beside the CEP edit in row
  // 0; the l++ here moves on to row 1 for the street and number.
  g->addWidget(sbPesquisaCEP, l++, 2);
  dbeEndereco = editRotulado(this, ClientArea, g, l, ds, "Endereço/Número", "dbeEndereco", "ENDERECO");
  DBENUMERO = new TDBEdit(this, ClientArea, QStringLiteral("DBENUMERO"));
  DBENUMERO->setDataSource(ds);
  DBENUMERO->setDataField(QStringLiteral("NUMERO"));
  DBENUMERO->setMaxLength(20);
  g->addWidget(DBENUMERO, l++, 2);
  dbeBairro = editRotulado(this, ClientArea, g, l++, ds, "Bairro", "dbeBairro", "BAIRRO");
  dbeCidade = editRotulado(this, ClientArea, g, l++, ds, "Cidade", "dbeCidade", "CIDADE");
  dbeUF = editRotulado(this, ClientArea, g, l++, ds, "UF", "dbeUF", "UF");
  dbePontoReferencia = editRotulado(this, ClientArea, g, l++, ds, "Ponto de Referência", "dbePontoReferencia", "PONTO_REFERENCIA");
  dbeItinerario = editRotulado(this, ClientArea, g, l++, ds, "Itinerário / Observações", "dbeItinerario", "ITINERARIO");
  dbeTelefone = editRotulado(this, ClientArea, g, l++, ds, "Telefone", "dbeTelefone", "TELEFONE");
  dbeCnpj = editRotulado(this, ClientArea, g, l, ds, "CNPJ", "dbeCnpj", "CNPJ_COBRANCA");
  // The label made by editRotulado is picked out of column 0 of the same row, which is why l
  // advances only here. FormShow needs the pointer to change the caption.
  Label1 = static_cast<TLabel*>(g->itemAtPosition(l++, 0)->widget());
  Label1->setObjectName(QStringLiteral("Label1"));
  dbeRazaoSocial = editRotulado(this, ClientArea, g, l++, ds, "Razão Social", "dbeRazaoSocial", "RAZAO_SOCIAL");
  dbeInscricaoEstadual = editRotulado(this, ClientArea, g, l, ds, "Inscrição Estadual", "dbeInscricaoEstadual", "INSCRICAO_ESTADUAL");
  Label5 = static_cast<TLabel*>(g->itemAtPosition(l++, 0)->widget());
  dbeMatricula = editRotulado(this, ClientArea, g, l++, ds, "Número Matrícula", "dbeMatricula", "NUMERO_MATRICULA");
  dbeLatitude = editRotulado(this, ClientArea, g, l++, ds, "Latitude", "dbeLatitude", "LATITUDE");
  dbeLongitude = editRotulado(this, ClientArea, g, l++, ds, "Longitude", "dbeLongitude", "LONGITUDE");
  g->setRowStretch(l, 1);
  // City and UF follow from the CEP, so they start locked; dbeCEPExit opens them when the address
  // has to be typed by hand.
  for (TDBEdit* e : {dbeCidade, dbeUF}) {
    e->setEnabled(false);
    e->setReadOnly(true);
  }
  FirstTabField = dbeCEP;
  qryCidade.setConnection(&DataModule_Library->Database1);
  qryCidade.sql().setText(QStringLiteral("SELECT /*PRG#4366*/ CI.DESCRICAO, CI.UF, CI.ID_CIDADE FROM ZORDA_FIN.CEP C"
                                         " JOIN ZORDA_FIN.CIDADE CI ON CI.ID_CIDADE = C.CODIGO_CIDADE WHERE C.CEP = :CEP"));
  CEP = zorda::ui::create<zorda::framework::services::TF_CEP>(this);
  dbeCEP->OnExit = [this](TComponent* s) { dbeCEPExit(s); };
  dbeCEP->OnKeyDown = [this](TComponent*, int& key, Qt::KeyboardModifiers) {
    if (key == zorda::ui::VK_F3) {
      // Zeroing the key, which arrives by reference, marks F3 as handled before the search opens.
      key = 0;
      sbPesquisaCEP->Click();
    }
  };
  sbPesquisaCEP->OnClick = [this](TComponent* s) { sbPesquisaCEPClick(s); };
}

TF_Entidade2_Cliente& TF_Entidade2_Cliente_Local_Entrega::cliente() const { return *static_cast<TF_Entidade2_Cliente*>(Owner()); }

bool TF_Entidade2_Cliente_Local_Entrega::web() const {
  return F_Entidade2_Detalhe->Q_ConfigZorda.fieldByName(QStringLiteral("UTILIZA_WEBSERVICE_CEP")).asFloat() == 1;
}

bool TF_Entidade2_Cliente_Local_Entrega::estrangeiro() const {
  return F_Entidade2_Detalhe->qryEntidade.fieldByName(QStringLiteral("TIPO_ENTIDADE")).asString() == u"E";
}

// Habilitar decides only for street and district. City and UF are locked whatever is passed, so a
// caller that wants them open must enable them afterwards.
void TF_Entidade2_Cliente_Local_Entrega::HabilitaCamposEndereco(bool Habilitar) {
  for (TDBEdit* e : {dbeEndereco, dbeBairro}) {
    e->setEnabled(Habilitar);
    pinta(e, Habilitar);
  }
  for (TDBEdit* e : {dbeCidade, dbeUF}) {
    e->setEnabled(false);
    pinta(e, false);
  }
}

void TF_Entidade2_Cliente_Local_Entrega::FormShow(TComponent* Sender) {
  TF_DetailGrid2::FormShow(Sender);
  const auto& cfg = F_Entidade2_Detalhe->Q_ConfigZorda;
  // Reads as: open when the person type is "E" or the service setting is 0. With another type and
  // a setting of 1 it gives !(true && true) = false, and the street and district wait for the
  // service.
  HabilitaCamposEndereco(!(cliente().qryCliente.fieldByName(QStringLiteral("TIPO_PESSOA")).asString() != u"E" &&
                           cfg.fieldByName(QStringLiteral("UTILIZA_WEBSERVICE_CEP")).asFloat() != 0));
  const bool brasil = cfg.fieldByName(QStringLiteral("CODIGO_PAIS_EMPRESA")).asFloat() == 55;
  const auto c = [&](const char* n) { return cfg.fieldByName(QLatin1String(n)).asString(); };
  auto& doc = cliente().qryLocalEntrega.fieldByName(QStringLiteral("CNPJ_COBRANCA"));
  const int tipo = F_Entidade2_Detalhe->rgTipoPessoa->ItemIndex();
  // Abroad, the caption and mask come from the settings, but only when a name is configured; with
  // an empty name the standard caption is used and the mask stays as it was. In Brazil both are
  // the fixed ones.
  const auto documento = [&](const char* nome, const char* mascara, const char* padrao, const QString& mascaraBrasil) {
    if (!brasil) {
      if (!c(nome).isEmpty()) {
        Label1->setCaption(c(nome));
        doc.setEditMask(c(mascara));
      } else
        Label1->setCaption(QLatin1String(padrao));
    } else {
      Label1->setCaption(QLatin1String(padrao));
      doc.setEditMask(mascaraBrasil);
    }
  };
  if (tipo == 0)
    documento("NOMENCLATURA_REGISTRO_EXTERIOR", "EXTERIOR_MASCARA_PESSOA_JURID", "CNPJ", cliente().MASK_CNPJ);
  else if (tipo == 1)
    documento("EXTERIOR_NOMENCLATURA_FISICA", "EXTERIOR_MASCARA_PESSOA_FISICA", "CPF", cliente().MASK_CPF);
  else {
    // The mask belongs to the customer form's field, not to this window, so it is cleared
    // explicitly; one set for another kind would otherwise remain.
    doc.setEditMask(QString());
    Label1->setCaption(QStringLiteral("Insc. Estadual"));
  }
}

// Copies the service's answer into the row, which must already be in edit or insert state. comCep
// is true after a search, where the service also supplies the CEP, and false when the user has
// just typed it.
void TF_Entidade2_Cliente_Local_Entrega::enderecoDoServico(const zorda::framework::services::TDadosCEP& d, bool comCep) {
  auto& q = cliente().qryLocalEntrega;
  if (comCep)
    q.fieldByName(QStringLiteral("CEP")).setValue(d.CEP);
  q.fieldByName(QStringLiteral("ENDERECO")).setValue(d.Endereco);
  q.fieldByName(QStringLiteral("BAIRRO")).setValue(d.Bairro);
  q.fieldByName(QStringLiteral("CIDADE")).setValue(d.Municipio);
  q.fieldByName(QStringLiteral("UF")).setValue(d.UF);
  // What the service gave is kept; what it left empty is typed.
  dbeEndereco->setEnabled(d.Endereco.trimmed().isEmpty());
  pinta(dbeEndereco, dbeEndereco->isEnabled());
  dbeBairro->setEnabled(d.Bairro.trimmed().isEmpty());
  pinta(dbeBairro, dbeBairro->isEnabled());
  // The number is not among the values copied above, so the cursor goes where typing is still
  // needed.
  TCampoCodigo::Foca(DBENUMERO);
}

void TF_Entidade2_Cliente_Local_Entrega::dbeCEPExit(TComponent*) {
  auto& q = cliente().qryLocalEntrega;
  const bool editando = q.state() == DataSetState::Edit || q.state() == DataSetState::Insert;
  // Outside edit or insert nothing may be written to the row, so the handler leaves without a
  // lookup.
  if (!editando || (estrangeiro() && web())) {
    // The address typed by hand.
    if (editando)
      for (TDBEdit* e : {dbeEndereco, dbeBairro, dbeCidade, dbeUF}) {
        e->setEnabled(true);
        e->setReadOnly(false);
        pinta(e, true);
      }
    return;
  }
  const QString cep = q.fieldByName(QStringLiteral("CEP")).asString().trimmed();
  if (web()) {
    const int r = CEP->Consulta(cep);
    // Result 0 means Dados can be used, -1 that the CEP was not found, and another value a failed
    // call. Both refusals return the cursor to the CEP and abort before the address is touched.
    if (r == -1) {
      MessageDlg(t("CEP não encontrado!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
      TCampoCodigo::Foca(dbeCEP);
      Abort();
    }
    if (r != 0) {
      MessageDlg(t("Falha na Comunicação!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
      TCampoCodigo::Foca(dbeCEP);
      Abort();
    }
    enderecoDoServico(CEP->Dados, false);
    return;
  }
  HabilitaCamposEndereco(true);
  // Only a blank street is filled from the table, so one already typed survives leaving the CEP
  // field again.
  if (!cep.isEmpty() && !estrangeiro() && q.fieldByName(QStringLiteral("ENDERECO")).asString().trimmed().isEmpty())
    q.fieldByName(QStringLiteral("ENDERECO"))
        .setValue(RetornaValor(QStringLiteral("ZORDA_FIN.CEP"), QStringLiteral("LOGRADOURO"), QStringLiteral("CEP"), QString(), cep));
  qryCidade.close();
  qryCidade.paramByName(QStringLiteral("CEP")).setValue(cep);
  qryCidade.open();
  // The setting decides what happens when the CEP has no city. With a value other than 1 the
  // present city and UF are kept, or taken from the entity list while editing; with 1 they are set
  // to null.
  if (RetornaConfig(QStringLiteral("APROVACAO_LIMITE_CREDITO")).toInt() != 1) {
    if (!qryCidade.isEmpty()) {
      q.fieldByName(QStringLiteral("CIDADE")).setValue(qryCidade.fieldByName(QStringLiteral("DESCRICAO")).value());
      q.fieldByName(QStringLiteral("UF")).setValue(qryCidade.fieldByName(QStringLiteral("UF")).value());
    } else if (q.state() == DataSetState::Edit) {
      // The entity list's current row, only when the list exists with one; otherwise both stay.
      TF_Entidade2* lista = F_Entidade2.get();
      if (lista != nullptr && lista->qryEntidades.isActive() && !lista->qryEntidades.isEmpty())
        for (const char* col : {"CIDADE", "UF"})
          if (const auto* origem = lista->qryEntidades.findField(QLatin1String(col)))
            q.fieldByName(QLatin1String(col)).setValue(origem->value());
    }
  } else {
    q.fieldByName(QStringLiteral("CIDADE")).setValue(qryCidade.isEmpty() ? QVariant() : qryCidade.fieldByName(QStringLiteral("DESCRICAO")).value());
    q.fieldByName(QStringLiteral("UF")).setValue(qryCidade.isEmpty() ? QVariant() : qryCidade.fieldByName(QStringLiteral("UF")).value());
  }
  qryCidade.close();
  // This check only warns. It does not abort, so the focus moves on and the values written above
  // stay.
  if (!cep.isEmpty() &&
      RetornaValor(QStringLiteral("ZORDA_FIN.CEP C JOIN ZORDA_FIN.CIDADE CI ON CI.CODIGO = C.CODIGO_CIDADE"), QStringLiteral("CI.CODIGO"),
                   QStringLiteral("C.CEP"), QString(), cep)
          .isNull())
    MessageDlg(t("CEP Inválido!!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
}

void TF_Entidade2_Cliente_Local_Entrega::sbPesquisaCEPClick(TComponent*) {
  if (!sbPesquisaCEP->isEnabled())
    return;
  auto& q = cliente().qryLocalEntrega;
  if (web() && !estrangeiro()) {
    const int r = CEP->Pesquisa();
    // Leaving before edit() keeps a row that was only being browsed out of edit state.
    if (r == -2)
      return;
    if (q.state() == DataSetState::Browse)
      q.edit();
    if (r == -1)
      MessageDlg(t("CEP não encontrado!"), TMsgDlgType::mtWarning, TMsgDlgBtn::mbOK);
    else if (r != 0)
      MessageDlg(t("Falha na Comunicação!"), TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
    if (r != 0) {
      TCampoCodigo::Foca(dbeCEP);
      return;
    }
    enderecoDoServico(CEP->Dados, true);
    return;
  }
  TCampoCodigo::Foca(dbeCEP);
  const QVariant v = F_PesquisaGlobal2->Open(
      QStringLiteral("SELECT /*PRG#4366*/ C.CEP \"CEP\", C.LOGRADOURO \"Logradouro\", CI.DESCRICAO \"Cidade\", CI.UF \"Estado\""
                     " FROM ZORDA_FIN.CEP C JOIN ZORDA_FIN.CIDADE CI ON C.CODIGO_CIDADE = CI.ID_CIDADE"),
      1, 3, 1, pgWordSearch);
  if (v.isNull())
    return;
  TCampoCodigo::Escreve(q, QStringLiteral("CEP"), v);
  // The chosen CEP goes through the same path as a typed one, so street, city and UF are filled by
  // a single set of rules.
  dbeCEPExit(dbeCEP);
}

}  // namespace zorda::entities
