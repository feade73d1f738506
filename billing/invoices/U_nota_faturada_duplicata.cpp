// The billed-invoice list's trade-duplicate members: the statements the duplicate layouts run and
// the choice of their base statement each time the list is shown.

#include "billing/invoices/U_nota_faturada.h"
#include "billing/invoices/U_nota_faturada_duplicata_sql.h"
#include "billing/screen/U_Faturamento.h"
#include "framework/DataModule_Library.h"

namespace zorda::billing {

// Must run before escolheSqlDuplicata, which reads the texts back from these queries. Nothing is
// opened here.
void TF_Nota_Faturada::buildDuplicateQueries() {
  namespace sql = sql_nota_faturada;
  zorda::data::Connection* db = &zorda::framework::DataModule_Library->Database1;
  struct Q {
    zorda::data::Query* q;
    const char* text;
  };
  for (const Q& x : {Q{&Q_Impressao_Duplicata, sql::impressaoDuplicata()},
                     Q{&Q_Impressao_Duplicata_MetodoC, sql::impressaoDuplicataMetodoC()},
                     Q{&Q_Duplicata_Zudozira, sql::duplicataZudozira()},
                     Q{&Q_DuplicataSemTitulo, sql::duplicataSemTitulo()}, Q{&Q_Titulo_Observacao, ""},
                     Q{&Q_Impressao_Duplicata_Tavrelli, sql::impressaoDuplicataTavrelli()}}) {
    x.q->setConnection(db);
    x.q->sql().setText(QString::fromUtf8(x.text));
  }
}

// Leaves the chosen base text in sql_impressao_duplicata without running it.
void TF_Nota_Faturada::escolheSqlDuplicata(bool frigorifico) {
  if (!frigorifico) {
    sql_impressao_duplicata = Q_Impressao_Duplicata.sql().text();
    return;
  }
  // The billing screen's current load: its butcher sales agents and its distribution.
  double zudozira = 0;
  QString distribuir;
  if (TF_Faturamento* fat = F_Faturamento.get(); fat && fat->Q_Romaneio.isActive() && !fat->Q_Romaneio.isEmpty()) {
    zudozira = fat->Q_Romaneio.fieldByName(QStringLiteral("ZUDOZIRA")).asFloat();
    distribuir = fat->Q_Romaneio.fieldByName(QStringLiteral("DISTRIBUIR")).asString();
  }
  // With no open or non-empty load both values keep their defaults (0 and an empty text), so this
  // branch is taken. A ZUDOZIRA of 2, or DISTRIBUIR "C" with a ZUDOZIRA of 0, goes to the other
  // one.
  if (zudozira <= 0 && distribuir != u"C") {
    sql_impressao_duplicata = Q_Impressao_Duplicata_MetodoC.sql().text();
    // A positive QUANTIDADE replaces the choice just made with the statement that builds
    // duplicates from the payment condition's instalments, as there are no titles to read.
    if (!Q_Nota_Fiscal.isEmpty() && Q_VerificaZudozira.isActive() &&
        Q_VerificaZudozira.fieldByName(QStringLiteral("QUANTIDADE")).asFloat() > 0)
      sql_impressao_duplicata = Q_DuplicataSemTitulo.sql().text();
  } else {
    sql_impressao_duplicata = Q_Duplicata_Zudozira.sql().text();
  }
}

}  // namespace zorda::billing
