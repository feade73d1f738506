/*
 * Takes the user from the billed-invoice list to the freight bills of a load, to edit the existing
 * ones or to generate new ones. SpeedButton2Click reads the radio group and calls abreGerarFrete,
 * which packs the selected invoices into a CargaFrete, or abreEditarCTRC, which opens the freight
 * bill list limited to one load. Both put the new form in its global before showing it, and
 * mostraELibera then shows and releases it. The registrations at the end open the same screens
 * from a load number alone.
 */
#include "billing/invoices/U_Nota_Faturada_CTRC.h"

#include "billing/invoices/U_nota_faturada.h"
#include "billing/screen/U_Faturamento.h"
#include "framework/U_ZORDA.h"
#include "platform/ui/messages.h"
#include "platform/ui/screenregistry.h"
#include "transport/integrations/U_Fretes_CTRC.h"
#include "transport/integrations/U_GerarFrete.h"

#include <QVBoxLayout>

namespace zorda::billing {

using zorda::transport::integrations::CargaFrete;
using zorda::transport::integrations::F_Fretes_CTRC;
using zorda::transport::integrations::F_GerarFrete;
using zorda::transport::integrations::TF_Fretes_CTRC;
using zorda::transport::integrations::TF_GerarFrete;

namespace {

// Free runs once on either path: after a normal close, or before the exception goes on to the
// caller. The caller must not use f afterwards.
template <class F>
void mostraELibera(F* f) {
  try {
    f->ShowModal();
  } catch (...) {
    f->Free();
    throw;
  }
  f->Free();
}

}  // namespace

void abreGerarFrete(TF_Nota_Faturada& lista) {
  CargaFrete carga;
  TF_Faturamento* fat = F_Faturamento.get();
  // Without an open load on the billing screen, carga keeps its default load number and freight,
  // and the invoices are handed over all the same.
  if (fat && fat->Q_Romaneio.isActive() && !fat->Q_Romaneio.isEmpty()) {
    carga.sequencialRomaneio = fat->Q_Romaneio.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asFloat();
    // findField is tested for null, so a load query without a FRETE column simply leaves
    // carga.frete as it is.
    if (zorda::data::Field* f = fat->Q_Romaneio.findField(QStringLiteral("FRETE")))
      carga.frete = f->asString();
  }
  auto& q = lista.Q_Nota_Fiscal;
  // The company comes from the row that is current before forEachSelected starts to move through
  // the selection.
  carga.codigoEmpresa = q.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat();
  // Each selected row is current while the lambda runs, so q yields that row's keys: two selected
  // rows give two pairs in notas.
  lista.DBGrid1->forEachSelected([&] {
    carga.notas.push_back({q.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).asFloat(),
                           q.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asFloat()});
  });
  auto* dialogo = zorda::ui::create<TF_GerarFrete>(&lista, std::move(carga));
  F_GerarFrete = dialogo;
  mostraELibera(dialogo);
}

void abreEditarCTRC(double romaneio) {
  // The earliest issue date comes first and ID_FRETE_CTRC breaks ties, so field(0) and field(1)
  // below are the company and the date of the first bill.
  auto primeiro = zorda::framework::novaQuery(QStringLiteral(
      "SELECT F.CODIGO_EMPRESA, F.DATA_EMISSAO FROM ZORDA_PEC.FRETE_CTRC F, ZORDA_MAT.NOTA_SAIDA N"
      " WHERE N.SEQUENCIAL_NOTA_SAIDA = F.SEQUENCIAL_NOTA_SAIDA AND N.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"
      " ORDER BY F.DATA_EMISSAO, F.ID_FRETE_CTRC"));
  primeiro->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(romaneio);
  primeiro->open();
  auto* lista = zorda::ui::create<TF_Fretes_CTRC>(TApplication::current());
  F_Fretes_CTRC = lista;
  // This guard covers only the preparation. After it, mostraELibera takes over the release, so the
  // list is freed once whichever part fails.
  try {
    lista->editar_frete = true;
    lista->Q_Fretes.close();
    // The load filter joins the SQL while the query is closed, and its parameter is looked up only
    // after that.
    lista->Q_Fretes.sql().add(QStringLiteral("WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO "));
    auto& p = lista->Q_Fretes.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO"));
    p.setDataType(zorda::data::FieldType::Float);
    p.setAsFloat(romaneio);
    lista->Q_Empresa.close();
    lista->Q_Empresa.open();
    const QDate hoje = zorda::framework::RetornaDataServidor().date();
    // With bills dated 3 and 8 May the period runs from 3 May to the server's today; without bills
    // it covers today alone and the company is left unset here.
    if (!primeiro->isEmpty()) {
      lista->DBLookupComboBox1->setKeyValue(primeiro->field(0).value());
      lista->DateEdit1->setDate(primeiro->field(1).asDateTime().date());
    } else {
      lista->DateEdit1->setDate(hoje);
    }
    lista->DateEdit2->setDate(hoje);
    for (TCheckBox* c : {lista->CheckBox_Pendentes, lista->CheckBox_Impressos, lista->CheckBox_Cancelados})
      c->setChecked(true);
    lista->FiltrarTipo();
  } catch (...) {
    lista->Free();
    throw;
  }
  mostraELibera(lista);
}

TF_Nota_Faturada_CTRC::TF_Nota_Faturada_CTRC(TComponent* owner) : TFilter5(owner, QStringLiteral("F_Nota_Faturada_CTRC")) {
  setCaption(QStringLiteral("Opções"));
  auto* corpo = new QVBoxLayout(ClientArea);
  cxRadioGroup1 = new TRadioGroup(this, ClientArea, QStringLiteral("cxRadioGroup1"));
  cxRadioGroup1->setItems({QStringLiteral("Editar CTRC"), QStringLiteral("Gerar CTRC")});
  cxRadioGroup1->setItemIndex(0);
  corpo->addWidget(cxRadioGroup1);
  resize(260, 140);
}

void TF_Nota_Faturada_CTRC::SpeedButton2Click(TComponent* Sender) {
  TFilter5::SpeedButton2Click(Sender);
  // The owner is tried first and then the global list. With neither, the click ends after the
  // inherited handler.
  auto* lista = dynamic_cast<TF_Nota_Faturada*>(Owner());
  if (!lista)
    lista = F_Nota_Faturada.get();
  if (!lista)
    return;
  // Item 1 is "Gerar CTRC"; the initial item 0 goes to the edit branch.
  if (cxRadioGroup1->ItemIndex() == 1)
    abreGerarFrete(*lista);
  else
    abreEditarCTRC(lista->romaneio());
}

namespace {

// As the list's "CTRC" button opens it, over the list of the load.
const ScreenRegistration registro({QStringLiteral("TF_Nota_Faturada_CTRC"), {QStringLiteral("SEQUENCIAL_ROMANEIO")},
                                   {QStringLiteral("1031")},
                                   [](const QStringList& k) {
                                     sobreNotaFaturadaNoRomaneio(screenKeyNumber(k[0]), [](TF_Nota_Faturada& l) {
                                       l.Show();
                                       showModalAndFree(zorda::ui::create<TF_Nota_Faturada_CTRC>(&l));
                                     });
                                   }});

// The freight-bill generator as the list's "Gerar CTRC" opens it, over every invoice of the load.
const ScreenRegistration registroGerar({QStringLiteral("TF_GerarFrete"), {QStringLiteral("SEQUENCIAL_ROMANEIO")},
                                        {QStringLiteral("1031")},
                                        [](const QStringList& k) {
                                          sobreNotaFaturadaNoRomaneio(screenKeyNumber(k[0]), [](TF_Nota_Faturada& l) {
                                            l.Show();
                                            // The selection must exist before abreGerarFrete,
                                            // which hands over only selected rows.
                                            l.DBGrid1->SelectAll();
                                            abreGerarFrete(l);
                                          });
                                        }});

// The freight bill list as "Editar CTRC" opens it on the load.
const ScreenRegistration registroLista({QStringLiteral("TF_Fretes_CTRC"), {QStringLiteral("SEQUENCIAL_ROMANEIO")},
                                        {QStringLiteral("1031")},
                                        [](const QStringList& k) {
                                          sobreNotaFaturadaNoRomaneio(screenKeyNumber(k[0]), [](TF_Nota_Faturada& l) {
                                            l.Show();
                                            abreEditarCTRC(l.romaneio());
                                          });
                                        }});

}  // namespace

}  // namespace zorda::billing
