#pragma once
// TF_Notas_Destinadas_Mde, "Manifestação do Destinatário": the event a recipient sends for the marked
// documents of the received-document queue. The list fills the keys and the time zone, offers the
// events of the documents' kind and, on "Envia", sends the chosen event for every key
// (TF_Nota_Entrada_Novo::EnviaManifestacao). The date and the time zone are shown only: the database
// package that sends the event dates it itself.

#include "framework/C_Filter.h"
#include "platform/ui/controls.h"

#include <QString>

namespace zorda::purchasing::inbound {

using namespace zorda::ui;

class TF_Notas_Destinadas_Mde : public zorda::framework::TFilter5 {
 public:
  explicit TF_Notas_Destinadas_Mde(TComponent* owner);
  ~TF_Notas_Destinadas_Mde() override;
  const char* className() const override { return "TF_Notas_Destinadas_Mde"; }

  TMemo* MemoChaves;  // read-only, one key a line
  TDateTimePicker* DataEvento;
  TEdit* EditFuso;
  TComboBox* ComboEvento;  // the six events, in the order of kEventos
  TMemo* MemoJustificativa;

  // The entries of the event list and the code each sends ("1" and "2" mean different events for an
  // NF-e and for a CT-e; the kind goes with every call).
  static QStringList eventos();
  static QString codigoEvento(int indice);
  // The code of the chosen entry; empty when none is chosen.
  QString codigoEscolhido() const;
  // Offers the NF-e events only ("Conhecimento da Operação" chosen), or fixes a CT-e's event.
  void ofereceNFe();
  void fixaEvento(int indice);
};

}  // namespace zorda::purchasing::inbound
