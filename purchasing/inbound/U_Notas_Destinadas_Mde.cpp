/*
 * Builds the dialog that picks a recipient's event and turns the picked entry into the code to
 * send. One constant table feeds both the list texts and the codes, so a table position links the
 * two. The constructor loads the full list; ofereceNFe or fixaEvento then narrows or locks it, and
 * codigoEscolhido reads the choice back.
 */
#include "purchasing/inbound/U_Notas_Destinadas_Mde.h"

#include <QDateTime>
#include <QGridLayout>

namespace zorda::purchasing::inbound {

namespace {

struct Evento {
  const char* texto;
  const char* codigo;
};
// Four NF-e events, then the two of a CT-e.
constexpr Evento kEventos[] = {
    {"Conhecimento da Operação", "2"}, {"Confirmação da Operação", "1"}, {"Desconhecimento da Operação", "3"},
    {"Operação não realizada", "4"},   {"Desacordo", "1"},               {"Cancelamento Desacordo", "2"},
};
// Splits kEventos: positions 0 to 3 are offered for an NF-e, 4 and 5 belong to a CT-e. An NF-e
// event added to the table must go before the split and raise this count.
constexpr int kEventosNFe = 4;

}  // namespace

TF_Notas_Destinadas_Mde::TF_Notas_Destinadas_Mde(TComponent* owner) : TFilter5(owner, QStringLiteral("F_Notas_Destinadas_Mde")) {
  setCaption(QStringLiteral("Manifestação do Destinatário"));
  SpeedButton2->setCaption(QStringLiteral("Envia"));
  SpeedButton1->setCaption(QStringLiteral("&Cancela"));
  auto* grade = new QGridLayout(ClientArea);
  MemoChaves = new TMemo(this, ClientArea, QStringLiteral("MemoChaves"));
  MemoChaves->setReadOnly(true);
  DataEvento = new TDateTimePicker(this, ClientArea, QStringLiteral("DataEvento"));
  DataEvento->setDisplayFormat(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
  DataEvento->setDateTime(QDateTime::currentDateTime());
  EditFuso = new TEdit(this, ClientArea, QStringLiteral("EditFuso"));
  EditFuso->setText(QStringLiteral("-03:00"));
  ComboEvento = new TComboBox(this, ClientArea, QStringLiteral("ComboEvento"));
  ComboEvento->setItems(eventos());
  MemoJustificativa = new TMemo(this, ClientArea, QStringLiteral("MemoJustificativa"));
  const auto rotulo = [this](const char* nome, const char* texto) {
    return new TLabel(this, ClientArea, QLatin1String(nome), QString::fromUtf8(texto));
  };
  grade->addWidget(rotulo("lblChaves", "Chaves"), 0, 0, 1, 2);
  grade->addWidget(MemoChaves, 1, 0, 1, 2);
  grade->addWidget(rotulo("lblDataEvento", "Data Evento"), 2, 0);
  grade->addWidget(rotulo("lblFuso", "Fuso"), 2, 1);
  grade->addWidget(DataEvento, 3, 0);
  grade->addWidget(EditFuso, 3, 1);
  grade->addWidget(rotulo("lblEvento", "Evento"), 4, 0, 1, 2);
  grade->addWidget(ComboEvento, 5, 0, 1, 2);
  grade->addWidget(rotulo("lblJustificativa", "Justificativa"), 6, 0, 1, 2);
  grade->addWidget(MemoJustificativa, 7, 0, 1, 2);
  resize(520, 420);
}

TF_Notas_Destinadas_Mde::~TF_Notas_Destinadas_Mde() { destroyComponents(); }

QStringList TF_Notas_Destinadas_Mde::eventos() {
  QStringList out;
  for (const Evento& e : kEventos) out << QString::fromUtf8(e.texto);
  return out;
}

// Takes a position in the full table, not a code: 4 gives "1", 5 gives "2". Anything outside 0 to
// 5 gives an empty string.
QString TF_Notas_Destinadas_Mde::codigoEvento(int indice) {
  if (indice < 0 || indice >= int(std::size(kEventos)))
    return QString();
  return QString::fromLatin1(kEventos[indice].codigo);
}

QString TF_Notas_Destinadas_Mde::codigoEscolhido() const {
  // The shown text decides: the NF-e list holds only its first four entries.
  const int i = int(eventos().indexOf(ComboEvento->Text()));
  // A text not in the table makes indexOf return -1, which becomes the empty code. The texts must
  // stay unique, as the first match wins.
  return codigoEvento(i);
}

void TF_Notas_Destinadas_Mde::ofereceNFe() {
  ComboEvento->setItems(eventos().mid(0, kEventosNFe));
  ComboEvento->setItemIndex(0);
  // Undoes the lock that an earlier fixaEvento left on the combo.
  ComboEvento->setEnabled(true);
}

// The index counts over all six entries, so the full list is loaded before it is selected.
void TF_Notas_Destinadas_Mde::fixaEvento(int indice) {
  ComboEvento->setItems(eventos());
  ComboEvento->setItemIndex(indice);
  ComboEvento->setEnabled(false);
}

}  // namespace zorda::purchasing::inbound
