#pragma once
// From receivable-title rows to the JSON documents of the boleto registration service: the field
// maps (built once per library load), the registration document with its eight message lines, the
// rendering request, and the text routines of TFMXUtils.
//
// The network layer's JSON keeps member order and writes characters up to 255 as they are, so the
// documents need no escape restoring before they are sent.

#include "finance/receivables/zorda_receivables_export.h"
#include "platform/data/dataset.h"
#include "platform/data/query.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace zorda::receivables {

enum class TJSONTipoCampo { tpString, tpNumeric, tpInteger, tpBoolean, tpDate, tpDateTime, tpMoney };

class ZORDA_RECEIVABLES_EXPORT TDeDadosParaJSON {
 public:
  TDeDadosParaJSON(const QString& ANomeColunaDataSet, const QString& ANomeColunaAPI, TJSONTipoCampo ATipoDoCampoJSon);
  QString NomeColunaDataSet() const { return FNomeColunaDataSet; }
  void setNomeColunaDataSet(const QString& v) { FNomeColunaDataSet = v; }
  QString NomeColunaAPI() const { return FNomeColunaAPI; }
  void setNomeColunaAPI(const QString& v) { FNomeColunaAPI = v; }
  TJSONTipoCampo TipoDoCampoJSON() const { return FTipoDoCampoJSON; }
  void setTipoDoCampoJSON(TJSONTipoCampo v) { FTipoDoCampoJSON = v; }

 private:
  QString FNomeColunaDataSet;
  QString FNomeColunaAPI;
  TJSONTipoCampo FTipoDoCampoJSON;
};

// A map: entries in order, each owned by the map.
using TMapaJSON = std::vector<std::unique_ptr<TDeDadosParaJSON>>;

// The registration map (58 entries) and the rendering map (TipoImpressao).
ZORDA_RECEIVABLES_EXPORT const TMapaJSON& CamposJSONTitulo();
ZORDA_RECEIVABLES_EXPORT const TMapaJSON& CamposJSONImpressao();

// The registration document: a JSON array with one object per row of the title dataset. The
// observation dataset is reopened for each row, its parameters taken from the title row's columns of
// the same names. Empty when there is no title dataset.
ZORDA_RECEIVABLES_EXPORT QString MontaJSONTitulos(zorda::data::DataSet* titulos, const TMapaJSON& mapa,
                                                 zorda::data::Query* observacao);
// The rendering request of the current row with "Boletos" (ids joined by commas).
ZORDA_RECEIVABLES_EXPORT QString MontaJSONImpressao(zorda::data::DataSet* titulos, const TMapaJSON& mapa,
                                                   const QStringList& ids);

struct ZORDA_RECEIVABLES_EXPORT TFMXUtils {
  static QString StringToHex(const QString& S);
  static QString HexToString(const QString& H);
  // Every "\u" + four hexadecimal digits becomes the character of that code.
  static QString ReplaceHexToString(const QString& H);
  static QString ReplaceCommaText(const QString& ALista);
  // To US-ASCII: accented letters lose their accents, anything else outside ASCII becomes "?".
  static QString RemoveAcento(const QString& AInputString);
};

}  // namespace zorda::receivables
