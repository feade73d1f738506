#pragma once
// The records of one invoice in the NF-e TXT import layout, written from the kind's header row
// (Q_NF), its item rows (Q_NFItem), its referenced invoices and its titles. One writer for every
// kind: the kinds differ in their statements, not here. A record is its identifier, "|", each field
// followed by "|", and one CR.

#include "platform/data/dataset.h"
#include "platform/ui/component.h"

#include <QString>

namespace zorda::printing::nfe {

class EscritorNFe {
 public:
  explicit EscritorNFe(QString tpnf) : tpnf_(std::move(tpnf)) {}

  // A and B; nNF is the number the run decided.
  void identificacao(const zorda::data::DataSet& nf, const QString& nNF);
  // B13 (with an access key) or B14 for the current referenced row.
  void referenciada(const zorda::data::DataSet& ref);
  // C, C02, C05, E, E02/E03, E05 and, when the order has a delivery place, G.
  void partes(const zorda::data::DataSet& nf);
  // H, I and the item's taxes M, N, O, Q, R, S. A tax code the layout has no group for throws
  // ui::Error naming the invoice number, the item and the code.
  void item(int nItem, const zorda::data::DataSet& it, const QString& nNF);
  // W, W02 and the transport records X to X33.
  void totaisETransporte(const zorda::data::DataSet& nf);
  // Y, Y02 (from the first title, empty fields without titles) and one Y07 per title.
  void cobranca(zorda::data::DataSet& titulos);
  // Z: infAdFisco, then infCpl directly followed by the run's additional text.
  void adicionais(const QString& infAdFisco, const QString& infCpl);

  const QString& texto() const { return texto_; }

 private:
  void registro(const char* id, std::initializer_list<QString> campos);
  void registro(const QString& id, std::initializer_list<QString> campos);
  QString tpnf_;
  QString texto_;
};

// The field text of a column: its text as the statement returns it, empty for null.
QString campo(const zorda::data::DataSet& ds, const char* coluna);

}  // namespace zorda::printing::nfe
