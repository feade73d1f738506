// The TX2 text of one MDF-e: the main group, loading municipalities, route, unloading municipalities
// with their documents, seals, the road modal with CIOT, drivers, trailers, toll vouchers,
// contracting parties, insurance with endorsements and the freight payments, each group from its
// tags query (U_eDoc_TX2MDFe_sql.h) through the one writer adicionarTags.
#include "edoc/U_eDoc.h"
#include "edoc/U_eDoc_TX2MDFe_sql.h"
#include "edoc/U_eDoc_TX2_consultas.h"

#include "framework/U_ZORDA.h"

#include <QDateTime>

namespace zorda::edoc {

using zorda::data::Query;
using tx2::comQuery;
using tx2::parametro;
using tx2::fusoSessao;

namespace {

// The manifest id and three 0/1 switches that every group query of one manifest is bound with. The
// switches start at 0 (not in force) and are filled in by gerarTX2MDFe before the first query is
// bound.
struct Chaves {
  int id = 0, nt2021001 = 0, nt2021002 = 0, nt2022001 = 0;
};

// Every group goes through here, so a tags query can rely on these four names. Values that only
// some queries need, such as the hash or a parent row's key, are bound separately by the caller.
void vincular(Query& q, const Chaves& k) {
  parametro(q, QStringLiteral("ID_MDFE"), k.id);
  parametro(q, QStringLiteral("NT_2021_001"), k.nt2021001);
  parametro(q, QStringLiteral("NT_2021_002"), k.nt2021002);
  parametro(q, QStringLiteral("NT_2022_001"), k.nt2022001);
}

// One group per row of the query text sql; dentro writes what nests before the closing line.
template <typename F>
void gruposCom(QStringList& lista, const QString& sql, const Chaves& k, const QString& abre, const QString& fecha, F&& dentro,
            const QVariantMap& extra = {}) {
  // A new query for each call gives every nesting level its own cursor: dentro can run further
  // groups while this query stays on its current row.
  auto q = zorda::framework::novaQuery(sql);
  vincular(*q, k);
  for (auto it = extra.cbegin(); it != extra.cend(); ++it)
    parametro(*q, it.key(), it.value());
  comQuery(*q, [&] {
    for (q->first(); !q->eof(); q->next()) {
      lista << abre;
      TF_eDoc::adicionarTags(lista, *q);
      // Runs after the row's own tags and before the closing line, so whatever it appends lies
      // inside this row's group. The query is still on that row, and dentro may read its fields as
      // keys.
      dentro(*q);
      lista << fecha;
    }
  });
}

void grupos(QStringList& lista, const QString& sql, const Chaves& k, const QString& abre, const QString& fecha,
            const QVariantMap& extra = {}) {
  gruposCom(lista, sql, k, abre, fecha, [](Query&) {}, extra);
}

}  // namespace

// Returns 1 when the date the database gives for the note, company, model, version and environment
// has been reached, otherwise 0. An id with no manifest row also gives 0. The result is an int
// because it is bound directly as a query parameter.
int TF_eDoc::notaTecnicaVigente(const QString& nota, const QString& versao, int id_mdfe) {
  auto m = zorda::framework::novaQuery(QStringLiteral(
      "SELECT CODIGO_EMPRESA, NVL(MODELO_CODIGO_DOCUMENTO, '58') AS MODELO FROM ZORDA_FIS.MDFE WHERE ID_MDFE = :ID"));
  m->paramByName(QStringLiteral("ID")).setAsFloat(id_mdfe);
  m->open();
  if (m->isEmpty())
    return 0;
  // The environment is the first character of the screen label, so a caption "Homologação" gives
  // "H". An empty caption falls back to "P".
  QString ambiente = lblAmbiente->Caption().trimmed().left(1);
  if (ambiente.isEmpty())
    ambiente = QStringLiteral("P");
  auto q = zorda::framework::novaQuery(
      QStringLiteral("SELECT ZORDA_PDV.DATAVIGENCIANOTATECNICA(:N, :E, :M, :V, :A) AS DATA FROM DUAL"));
  q->paramByName(QStringLiteral("N")).setAsString(nota);
  q->paramByName(QStringLiteral("E")).setValue(m->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asVariant());
  q->paramByName(QStringLiteral("M")).setAsString(m->fieldByName(QStringLiteral("MODELO")).asString());
  q->paramByName(QStringLiteral("V")).setAsString(versao);
  q->paramByName(QStringLiteral("A")).setAsString(ambiente);
  q->open();
  const QDateTime data = q->fieldByName(QStringLiteral("DATA")).asVariant().toDateTime();
  // The lower bound is strict: a date of exactly 2021-01-01 00:00 gives 0, as does a value that
  // does not convert to a date. The upper bound includes the current moment.
  return data.isValid() && data > QDateTime(QDate(2021, 1, 1), QTime(0, 0)) && data <= zorda::framework::RetornaDataServidor()
             ? 1
             : 0;
}

// Rebuilds the text from nothing and also sets mdfe.chave_acesso. Groups are appended in the order
// of the calls, so moving a call moves its lines in the text. Errors while building reach the
// caller, possibly with the list partly filled; only the final store tolerates failure.
void TF_eDoc::gerarTX2MDFe(TMDFe& mdfe, qint64 lote) {
  QStringList& lista = mdfe.MDFe;
  lista = QStringList();
  if (!Q_Parametros.isActive())
    abreParametros();
  Chaves k;
  k.id = mdfe.id_mdfe;

  // The technical responsible's hash over the manifest's key, when the company sends it.
  auto dados = zorda::framework::novaQuery(
      QStringLiteral("SELECT CODIGO_EMPRESA, CHAVE_ACESSO FROM ZORDA_FIS.MDFE WHERE ID_MDFE = :ID"));
  dados->paramByName(QStringLiteral("ID")).setAsFloat(k.id);
  dados->open();
  // Empty when the company's switch is off. When the switch is on but no CSRT is configured,
  // parametroHashCSRT throws and the text stays empty.
  const QString hash = dados->isEmpty() ? QString()
                                        : parametroHashCSRT(int(dados->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat()),
                                                            dados->fieldByName(QStringLiteral("CHAVE_ACESSO")).asString());
  // All three switches must be set before the first vincular, which copies their current values
  // into the query.
  k.nt2021001 = notaTecnicaVigente(QStringLiteral("2021.001"), QStringLiteral("1.01"), k.id);
  k.nt2021002 = notaTecnicaVigente(QStringLiteral("2021.002"), QStringLiteral("1.02"), k.id);
  k.nt2022001 = notaTecnicaVigente(QStringLiteral("2022.001"), QStringLiteral("1"), k.id);

  auto h = zorda::framework::novaQuery(sql::tagsMDFe());
  vincular(*h, k);
  parametro(*h, QStringLiteral("hashCSRT"), hash);
  parametro(*h, QStringLiteral("FUSO"), fusoSessao());
  comQuery(*h, [&] {
    // Drops the first four characters of id_3 and keeps the rest: "MDFe3521" would give "3521". No
    // row or a blank remainder stops the build before any line is written.
    mdfe.chave_acesso = h->isEmpty() ? QString() : h->fieldByName(QStringLiteral("id_3")).asString().mid(4);
    if (mdfe.chave_acesso.trimmed().isEmpty())
      throw Error(QStringLiteral("Atenção! A Chave de acesso não foi gerada corretamente!"));
    lista << QStringLiteral("incluirenviMDFe") << QStringLiteral("idLote=") + QString::number(lote)
          << QStringLiteral("versao=3.00");
    adicionarTags(lista, *h);
    lista << QStringLiteral("salvarenviMDFe");
  });

  grupos(lista, sql::tagsMDFeMunCarrega(), k, QStringLiteral("incluirinfMunCarrega"), QStringLiteral("salvarinfMunCarrega"));
  grupos(lista, sql::tagsMDFePercurso(), k, QStringLiteral("incluirinfPercurso"), QStringLiteral("salvarinfPercurso"));
  // For each unloading municipality, its four kinds of document are written inside its group,
  // filtered by the CODIGO of the current row.
  gruposCom(lista, sql::tagsMDFeMunDescarga(), k, QStringLiteral("incluirinfMunDescarga"), QStringLiteral("salvarinfMunDescarga"),
         [&](Query& m) {
           const QVariantMap municipio{{QStringLiteral("MUNICIPIO"), m.fieldByName(QStringLiteral("CODIGO")).asVariant()}};
           grupos(lista, sql::tagsMDFeInfCTe(), k, QStringLiteral("incluirinfCTe"), QStringLiteral("salvarinfCTe"), municipio);
           grupos(lista, sql::tagsMDFeInfCT(), k, QStringLiteral("incluirinfCT"), QStringLiteral("salvarinfCT"), municipio);
           grupos(lista, sql::tagsMDFeInfNFe(), k, QStringLiteral("incluirinfNFe"), QStringLiteral("salvarinfNFe"), municipio);
           grupos(lista, sql::tagsMDFeInfNF(), k, QStringLiteral("incluirinfNF"), QStringLiteral("salvarinfNF"), municipio);
         });
  grupos(lista, sql::tagsMDFeLacres(), k, QStringLiteral("incluirlacres"), QStringLiteral("salvarlacres"));
  grupos(lista, sql::tagsMDFeRodo(), k, QStringLiteral("incluirRodo"), QStringLiteral("salvarRodo"));
  grupos(lista, sql::tagsMDFeCIOT(), k, QStringLiteral("INCLUIRINFCIOT"), QStringLiteral("SALVARINFCIOT"));
  grupos(lista, sql::tagsMDFeCondutor(), k, QStringLiteral("incluircondutor"), QStringLiteral("salvarcondutor"));
  for (const char* n : {"2", "3", "4"}) {
    QString t = sql::tagsMDFeReboque();
    // {OUTRO} must be replaced first because its replacement contains {N}. For "2" the two steps
    // end in NVL(V.VEICULO2_OUTRO_PROPRIETARIO, 0) <> 0; in the other order a literal {N} would
    // remain in the SQL.
    t.replace(QStringLiteral("{OUTRO}"), QStringLiteral("NVL(V.VEICULO{N}_OUTRO_PROPRIETARIO, 0) <> 0"));
    t.replace(QStringLiteral("{N}"), QLatin1String(n));
    grupos(lista, t, k, QStringLiteral("incluirveicReboque"), QStringLiteral("salvarveicReboque"));
  }
  grupos(lista, sql::tagsMDFeDisp(), k, QStringLiteral("incluirdisp"), QStringLiteral("salvardisp"));
  grupos(lista, sql::tagsMDFeContratante(), k, QStringLiteral("INCLUIRINFCONTRATANTE"), QStringLiteral("SALVARINFCONTRATANTE"));
  // Each insurance row holds its own endorsements, selected by the ID_MDFE_SEGURO of that row.
  gruposCom(lista, sql::tagsMDFeSeguro(), k, QStringLiteral("incluirseg"), QStringLiteral("salvarseg"), [&](Query& s) {
    grupos(lista, sql::tagsMDFeAverbacao(), k, QStringLiteral("INCLUIRNAVER"), QStringLiteral("SALVARNAVER"),
           QVariantMap{{QStringLiteral("ID_MDFE_SEGURO"), s.fieldByName(QStringLiteral("ID_MDFE_SEGURO")).asVariant()}});
  });
  grupos(lista, sql::tagsMDFePagamento(), k, QStringLiteral("incluirinfPag"), QStringLiteral("salvarinfPag"));
  grupos(lista, sql::tagsMDFeComp(), k, QStringLiteral("incluirComp"), QStringLiteral("salvarComp"));
  grupos(lista, sql::tagsMDFePrazo(), k, QStringLiteral("incluirinfPrazo"), QStringLiteral("salvarinfPrazo"));

  // gravarTX2MDFe: the text last built is kept with the manifest, committed on its own; a failure to
  // keep it does not stop the send.
  try {
    // The COMMIT inside the block ends the transaction of the session it runs in, so anything else
    // pending there is committed with it.
    auto g = zorda::framework::novaQuery(
        QStringLiteral("BEGIN UPDATE ZORDA_FIS.MDFE SET ARQUIVO_TX2 = :TX2 WHERE ID_MDFE = :ID; COMMIT; END;"));
    g->paramByName(QStringLiteral("TX2")).setAsString(lista.join(QStringLiteral("\r\n")));
    g->paramByName(QStringLiteral("ID")).setAsFloat(k.id);
    g->execSql();
  } catch (const EAbort&) {
    // Handlers are tried in order, so this one stands first: an EAbort still reaches the caller,
    // while other standard exceptions from the store are dropped below.
    throw;
  } catch (const std::exception&) {
  }
}

}  // namespace zorda::edoc
