/*
 * Collects the traceability data of a load's orders from Oracle and writes it as XML. The order
 * query drives the work: each order gets its boxes, the boxes give the production table ids, and
 * those ids select the slaughter and deboning entries, partly over a database link. The result is
 * a tree of owned objects which the writers at the end walk from the order down to boxes and
 * entries. Building and writing are separate steps: the writers don't touch the database and put
 * out whatever the tree holds.
 */
#include "transport/integrations/U_SafeTraceMensagem.h"

#include "platform/data/query.h"

#include <QRegularExpression>
#include <QXmlStreamWriter>

namespace zorda::transport::integrations {

namespace sql {

// COUNT returns one row even for an empty table, so the reader can take the field without
// checking. Any registration at all means that slaughter data is kept in this database.
const char* const kModoSafeTrace = "SELECT COUNT(1)QTDE FROM ZORDA_PEC.REGISTRO_ABATE";

namespace {
// Some client of the order client's head-office group takes part in Safe Trace.
#define ZORDA_GRUPO_SAFE_TRACE                                                \
  "EXISTS (SELECT 1 FROM ZORDA_FIN.CLIENTE CG WHERE CG.ATIVO_SAFE_TRACE = 1 " \
  "AND NVL(CG.CGC_MATRIZ, CG.CGC) = NVL(CL.CGC_MATRIZ, CL.CGC))"
}  // namespace

// A client matches through its group: NVL takes the head office's number, or the client's own when
// it has none, and one active client with the same value is enough. :SEQUENCIAL_PEDIDO = 0 lets
// all orders of the load through. The inner join drops orders whose company has no parameter row.
const char* const kPedidosSafeTrace =
    "SELECT PD.SEQUENCIAL_PEDIDO, P.DESTINATARIO_SAFE_TRACE, E.SIF, COUNT(1) OVER() QTDE_REG "
    "FROM ZORDA_VEN.PEDIDO PD "
    "JOIN ZORDA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = PD.CODIGO_CLIENTE "
    "JOIN ZORDA_VEN.PARAMETROS P ON P.CODIGO_EMPRESA = PD.CODIGO_EMPRESA "
    "JOIN ZORDA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = PD.CODIGO_EMPRESA "
    "WHERE PD.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO "
    "AND (:SEQUENCIAL_PEDIDO = 0 OR PD.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO) "
    "AND NVL(P.INTEGRA_SAFE_TRACE, 0) = 1 AND " ZORDA_GRUPO_SAFE_TRACE
    " "
    "ORDER BY PD.SEQUENCIAL_PEDIDO";

const char* const kCaixasSafeTrace =
    "SELECT 2 CODIGO_ARQUIVO, SUBSTR(PD.SEQUENCIAL_PEDIDO, 1, 10) NUMERO_PEDIDO, "
    "SUBSTR(NVL((SELECT MAX(PE.EAN) FROM ZORDA_VEN.PRODUTO_EAN PE WHERE PE.SEQUENCIAL_PRODUTO = PR.SEQUENCIAL_PRODUTO "
    "AND PE.CODIGO_EMPRESA = PD.CODIGO_EMPRESA AND PE.PADRAO = '13'), PR.CODIGO_BARRA), 1, 13) CODIGO_PRODUTO, "
    "SUBSTR(PR.DESCRICAO, 1, 25) NOME_PRODUTO, "
    "TRIM(TO_CHAR(IPL.PESO, '9G990D000', 'NLS_NUMERIC_CHARACTERS = ''.,''')) PESO_LIQUIDO_PRODUTO, "
    "SUBSTR(LE.NUMERO_CAIXA, 1, 15) ID_CAIXA, "
    "TO_CHAR(LE.DATA_PRODUCAO, 'YYYY-MM-DD HH24:MI:SS') || ' UTC' DATA_DESOSSA, "
    "CASE WHEN LE.DATA_ABATE IS NULL THEN NULL ELSE TO_CHAR(LE.DATA_ABATE, 'YYYY-MM-DD') || ' UTC' END INT, "
    "LE.CODIGO_SIF SIF_FRIGORIFICO, NS.NOTA_SAIDA NUMERO_NOTA, LE.ID_PALLET_EXPEDICAO PALETE, "
    "ZORDA.SO_NUMERO(CL.CGC) CNPJ_DESTINO, LE.ID_TABELA_PCP, LE.ID_LOTE_ENTRADA, COUNT(1) OVER() QTDE_REG "
    "FROM ZORDA_VEN.PEDIDO PD "
    "JOIN ZORDA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO "
    "JOIN ZORDA_VEN.ITEM_PEDIDO_LOTE IPL ON IPL.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO "
    "JOIN ZORDA_PCP.LOTE_ENTRADA LE ON LE.ID_LOTE_ENTRADA = IPL.ID_LOTE_ENTRADA "
    "JOIN ZORDA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO "
    "JOIN ZORDA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = PD.CODIGO_CLIENTE "
    "JOIN ZORDA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO "
    "WHERE PD.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO AND " ZORDA_GRUPO_SAFE_TRACE;

#undef ZORDA_GRUPO_SAFE_TRACE

// The halves exclude each other: a lot without a reception item takes date and SIF from its
// production order, a lot with one takes them from that item. In both, the lot's own slaughter
// date wins over the fallback. The caller reads the first row.
const char* const kMateriaPrimaSafeTrace =
    "SELECT CASE WHEN NVL(LE.DATA_ABATE, OP.DATA_ABATE) IS NULL THEN NULL "
    "ELSE TO_CHAR(NVL(LE.DATA_ABATE, OP.DATA_ABATE), 'YYYY-MM-DD') || ' UTC' END INT_MATERIA_PRIMA, OP.SIF "
    "FROM ZORDA_PCP.LOTE_ENTRADA LE JOIN ZORDA_PCP.ORDEM_PRODUCAO OP ON OP.ID_TABELA_PCP = LE.ID_TABELA_PCP "
    "WHERE LE.ID_LOTE_ENTRADA = :ID_LOTE_ENTRADA AND LE.ID_ITEM_RECEPCAO_PRODUTO IS NULL "
    "UNION ALL "
    "SELECT CASE WHEN NVL(LE.DATA_ABATE, IRP.DATA_ABATE) IS NULL THEN NULL "
    "ELSE TO_CHAR(NVL(LE.DATA_ABATE, IRP.DATA_ABATE), 'YYYY-MM-DD') || ' UTC' END INT_MATERIA_PRIMA, IRP.SIF "
    "FROM ZORDA_PCP.LOTE_ENTRADA LE "
    "JOIN ZORDA_VEN.ITEM_RECEPCAO_PRODUTO IRP ON IRP.ID_ITEM_RECEPCAO_PRODUTO = LE.ID_ITEM_RECEPCAO_PRODUTO "
    "WHERE LE.ID_LOTE_ENTRADA = :ID_LOTE_ENTRADA";

// Finds the links of the units whose companies supplied the received lots behind the order's
// boxes. The first half goes from the deboning weighing straight to the received lot, the second
// through the quarter record. The parameter occurs in both halves, in lower case, and the caller
// sets it under that spelling.
const char* const kDbLinkSafeTrace =
    "SELECT DISTINCT U.DBLINK FROM ZORDA.UNIDADE U WHERE U.DBLINK IS NOT NULL AND U.CODIGO_EMPRESA IN ("
    "SELECT CIR.CODIGO_EMPRESA_ORIGEM FROM ZORDA_VEN.ITEM_PEDIDO IP "
    "JOIN ZORDA_VEN.ITEM_PEDIDO_LOTE IPL ON IPL.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO "
    "JOIN ZORDA_PCP.LOTE_ENTRADA LB ON LB.ID_LOTE_ENTRADA = IPL.ID_LOTE_ENTRADA "
    "JOIN ZORDA_PCP.ORDEM_PRODUCAO OP ON OP.ID_TABELA_PCP = LB.ID_TABELA_PCP "
    "JOIN ZORDA_PEC.PESAGEM_DESOSSA PD ON PD.ID_ORDEM_PRODUCAO = OP.ID_ORDEM_PRODUCAO AND PD.ID_REGISTRO_ABATE IS NULL "
    "JOIN ZORDA_PCP.LOTE_ENTRADA LR ON LR.ID_LOTE_ENTRADA = PD.ID_LOTE_ENTRADA "
    "JOIN ZORDA_VEN.CONSISTENCIA_ITEM_RECEPCAO CIR ON CIR.ID_ITEM_RECEPCAO_PRODUTO = LR.ID_ITEM_RECEPCAO_PRODUTO "
    "WHERE IP.SEQUENCIAL_PEDIDO = :sequencial_pedido "
    "UNION "
    "SELECT CIR.CODIGO_EMPRESA_ORIGEM FROM ZORDA_VEN.ITEM_PEDIDO IP "
    "JOIN ZORDA_VEN.ITEM_PEDIDO_LOTE IPL ON IPL.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO "
    "JOIN ZORDA_PCP.LOTE_ENTRADA LB ON LB.ID_LOTE_ENTRADA = IPL.ID_LOTE_ENTRADA "
    "JOIN ZORDA_PCP.ORDEM_PRODUCAO OP ON OP.ID_TABELA_PCP = LB.ID_TABELA_PCP "
    "JOIN ZORDA_PEC.PESAGEM_DESOSSA PD ON PD.ID_ORDEM_PRODUCAO = OP.ID_ORDEM_PRODUCAO "
    "JOIN ZORDA_PCP.QUARTEIO Q ON Q.ID_LOTE_ENTRADA = PD.ID_LOTE_ENTRADA AND Q.ID_REGISTRO_ABATE IS NOT NULL "
    "JOIN ZORDA_PCP.LOTE_ENTRADA LR ON LR.ID_LOTE_ENTRADA = Q.ID_LOTE_ENTRADA "
    "JOIN ZORDA_VEN.CONSISTENCIA_ITEM_RECEPCAO CIR ON CIR.ID_ITEM_RECEPCAO_PRODUTO = LR.ID_ITEM_RECEPCAO_PRODUTO "
    "WHERE IP.SEQUENCIAL_PEDIDO = :sequencial_pedido)";

}  // namespace sql

// A link name becomes part of the SQL text, since Oracle takes no bind value there. The name must
// start with a letter: "FILIAL.SP" matches, "1X" and "A B" don't. The "@" doesn't belong to the
// name; MontaRomaneioSafeTrace adds it afterwards.
bool NomeDbLinkValido(const QString& nome) {
  static const QRegularExpression re(QStringLiteral("^[A-Za-z][A-Za-z0-9_$#.]*$"));
  return re.match(nome).hasMatch();
}

// Builds one SELECT of the entries union. Branches 1 and 2 share their joins and differ in where
// the slaughter tables are read; branch 3 goes one production step further back. All three must
// give the same columns in the same order, or the UNION ALL fails. `tabelas` is pasted into the IN
// list and must hold at least one number; `link` includes its "@" and counts in branch 2 alone.
QString RamoEntradaSafeTrace(int ramo, const QString& tabelas, const QString& link) {
  // The slaughter side (registration, carcass, lot, purchase, property and the company) is read over
  // the link in branch 2; the deboning side always stays local.
  const QString l = ramo == 2 ? link : QString();
  // Appends the link to a table name: with "@NOME", "ZORDA_PEC.GTA" becomes "ZORDA_PEC.GTA@NOME"
  // in branch 2 and stays as it is elsewhere.
  auto abate = [&](const char* tabela) { return QString::fromLatin1(tabela) + l; };
  const bool corte = ramo == 3;
  QString s;
  s += QStringLiteral("SELECT 1 CODIGO_ARQUIVO, ");
  s += corte ? QStringLiteral("OPCMENOR.ID_TABELA_PCP NUMERO_PEDIDO, ")
             : QStringLiteral("TP.ID_TABELA_PCP NUMERO_PEDIDO, ");
  // The hot carcass weight belongs to one side of the animal: band 1 takes PESO1, any other value
  // PESO2.
  s += QStringLiteral(
      "TO_CHAR(LA.DATA, 'YYYY-MM-DD HH24:MI:SS') || ' UTC' DATA_ABATE, LA.SEQUENCIA LOTE_ABATE, "
      "RA.SEQUENCIA_ABATE SEQUENCIAL_ABATE_LOTE, RA.SEXO SEXO, Q.BANDA BANDA, RA.NUMERO_DENTES QTDE_DENTES, "
      "QC.DESCRICAO ACABAMENTO, "
      "TRIM(TO_CHAR(CASE WHEN Q.BANDA = 1 THEN CP.PESO1 ELSE CP.PESO2 END, '9G990D000', "
      "'NLS_NUMERIC_CHARACTERS = ''.,''')) PESO_CARCACA_QUENTE, ");
  // In branch 3 the deboning date and number come from the earlier weighing, the one that handled
  // the quarter, and not from the later cut.
  const QString pd = corte ? QStringLiteral("PDCMENOR") : QStringLiteral("PD");
  s += QStringLiteral(
           "TO_CHAR(%1.DATA_MOVIMENTO, 'YYYY-MM-DD HH24:MI:SS') || ' UTC' DATA_DESOSSA, "
           "%1.ID_PESAGEM_DESOSSA LOTE_DESOSSA, ")
           .arg(pd);
  // Name and number of the property's owner go together: with a CNPJ on the property both come
  // from the property, without one both come from the entity.
  s += QStringLiteral(
      "F.DESCRICAO NOME_QUARTO, E.SIF SIF_FRIGORIFICO, E.RAZAO_SOCIAL RAZAO_SOCIAL_FRIGORIFICO, "
      "ZORDA.SO_NUMERO(E.CGC) CNPJ_FRIGORIFICO, E.UF UF_FRIGORIFICO, E.CIDADE MUNICIPIO_FRIGORIFICO, "
      "PRR.DESCRICAO NOME_PROPRIEDADE, "
      "CASE WHEN PRR.CNPJ_PROPRIEDADE IS NULL THEN ET.NOME ELSE PRR.DESCRICAO END RAZAO_SOCIAL_PROPRIEDADE, "
      "ZORDA.SO_NUMERO(NVL(PRR.CNPJ_PROPRIEDADE, ET.CPF_CNPJ)) CNPJ_PROPRIEDADE, CD.UF UF_PROPRIEDADE, "
      "PRR.NIRF NIRF_PROPRIEDADE, CD.DESCRICAO MUNICIPIO_PROPRIEDADE, CD.LATITUDE LATITUDE_PROPRIEDADE, "
      "CD.LONGITUDE LONGITUDE_PROPRIEDADE, PRR.NUMERO_CAR CAR, PRR.ID_PROPRIEDADE_RURAL CODIGO_PROPRIEDADE, ");
  // A purchase can have several receipts and notes. MAX in a subquery picks one value, where a
  // plain join would repeat the entry for each note; the GTA and the protein type below are read
  // the same way.
  s += QStringLiteral(
           "(SELECT MAX(NFP.NUMERO_NOTA_FISCAL_PRODUTOR) FROM %1 NFP JOIN %2 RG "
           "ON RG.ID_RECEBIMENTO_GADO = NFP.ID_RECEBIMENTO_GADO "
           "WHERE RG.ID_ORDEM_COMPRA_GADO = OC.ID_ORDEM_COMPRA_GADO) NF_PROPRIEDADE, ")
           .arg(abate("ZORDA_PEC.NOTA_FISCAL_PRODUTOR"), abate("ZORDA_PEC.RECEBIMENTO_GADO"));
  s += QStringLiteral(
           "(SELECT MAX(G.NUMERO_GTA) FROM %1 G JOIN %2 RG ON RG.ID_RECEBIMENTO_GADO = G.ID_RECEBIMENTO_GADO "
           "WHERE RG.ID_ORDEM_COMPRA_GADO = OC.ID_ORDEM_COMPRA_GADO) GTA, ")
           .arg(abate("ZORDA_PEC.GTA"), abate("ZORDA_PEC.RECEBIMENTO_GADO"));
  s += QStringLiteral("LE.CODIGO_SIF SIF_DESOSSA, ");
  s += QStringLiteral(
           "(SELECT MAX(GE.DESCRICAO) FROM %1 RG JOIN %2 IRG ON IRG.ID_RECEBIMENTO_GADO = RG.ID_RECEBIMENTO_GADO "
           "JOIN %3 EG ON EG.ID_ESPECIE_GADO = IRG.ID_ESPECIE_GADO "
           "JOIN %4 GE ON GE.ID_GRUPO_ESPECIE = EG.ID_GRUPO_ESPECIE "
           "WHERE RG.ID_ORDEM_COMPRA_GADO = OC.ID_ORDEM_COMPRA_GADO) TIPO_PROTEINA ")
           .arg(abate("ZORDA_PEC.RECEBIMENTO_GADO"), abate("ZORDA_PEC.ITEM_RECEBIMENTO_GADO"),
                abate("ZORDA_PEC.ESPECIE_GADO"), abate("ZORDA_PEC.GRUPO_ESPECIE"));
  s += QStringLiteral(
      "FROM ZORDA_PCP.TABELA_PCP TP "
      "JOIN ZORDA_PCP.FAMILIA F ON F.ID_FAMILIA = TP.ID_FAMILIA "
      "JOIN ZORDA_PCP.ORDEM_PRODUCAO OP ON OP.ID_TABELA_PCP = TP.ID_TABELA_PCP ");
  if (!corte) {
    // The direct path: the production order's weighing names the lot, and the lot leads to its
    // quarters.
    s += QStringLiteral(
        "JOIN ZORDA_PEC.PESAGEM_DESOSSA PD ON PD.ID_ORDEM_PRODUCAO = OP.ID_ORDEM_PRODUCAO "
        "JOIN ZORDA_PCP.LOTE_ENTRADA LE ON LE.ID_LOTE_ENTRADA = PD.ID_LOTE_ENTRADA "
        "JOIN ZORDA_PCP.QUARTEIO Q ON Q.ID_LOTE_ENTRADA = LE.ID_LOTE_ENTRADA ");
  } else {
    // The longer path: a weighing without a slaughter registration consumed a lot (LEM) that
    // another production order made, and that order's weighings (PDCMENOR) lead to the quarters.
    // LE is joined by production table just to supply SIF_DESOSSA; the rows it repeats are removed
    // by the DISTINCT in ConsultaEntradasSafeTrace.
    s += QStringLiteral(
        "JOIN ZORDA_PEC.PESAGEM_DESOSSA PD ON PD.ID_ORDEM_PRODUCAO = OP.ID_ORDEM_PRODUCAO AND PD.ID_REGISTRO_ABATE IS "
        "NULL "
        "JOIN ZORDA_PCP.LOTE_ENTRADA LEM ON LEM.ID_LOTE_ENTRADA = PD.ID_LOTE_ENTRADA "
        "JOIN ZORDA_PCP.ORDEM_PRODUCAO OPCMENOR ON OPCMENOR.ID_TABELA_PCP = LEM.ID_TABELA_PCP "
        "JOIN ZORDA_PEC.PESAGEM_DESOSSA PDCMENOR ON PDCMENOR.ID_ORDEM_PRODUCAO = OPCMENOR.ID_ORDEM_PRODUCAO "
        "JOIN ZORDA_PCP.QUARTEIO Q ON Q.ID_LOTE_ENTRADA = PDCMENOR.ID_LOTE_ENTRADA "
        "JOIN ZORDA_PCP.LOTE_ENTRADA LE ON LE.ID_TABELA_PCP = TP.ID_TABELA_PCP ");
  }
  // The inner join on the slaughter registration drops quarters without one, so each entry can be
  // traced to an animal, its lot, the purchase and the property.
  s += QStringLiteral(
           "JOIN %1 RA ON RA.ID_REGISTRO_ABATE = Q.ID_REGISTRO_ABATE "
           "JOIN %2 CP ON CP.ID_REGISTRO_ABATE = RA.ID_REGISTRO_ABATE "
           "JOIN %3 QC ON QC.ID_QUALIDADE_CARCACA = RA.ID_QUALIDADE_CARCACA "
           "JOIN %4 LA ON LA.ID_LOTE_ABATE = RA.ID_LOTE_ABATE "
           "JOIN %5 OC ON OC.ID_ORDEM_COMPRA_GADO = LA.ID_ORDEM_COMPRA_GADO "
           "JOIN %6 PRR ON PRR.ID_PROPRIEDADE_RURAL = OC.ID_PROPRIEDADE_RURAL ")
           .arg(abate("ZORDA_PEC.REGISTRO_ABATE"), abate("ZORDA_PEC.PESAGEM_CARCACA"),
                abate("ZORDA_PEC.QUALIDADE_CARCACA"), abate("ZORDA_PEC.LOTE_ABATE"),
                abate("ZORDA_PEC.ORDEM_COMPRA_GADO"), abate("ZORDA_PEC.PROPRIEDADE_RURAL"));
  // The LEFT JOINs keep an entry whose property has no known postal code; its city, state and
  // coordinates are then null.
  if (!corte) {
    s += QStringLiteral(
             "JOIN %1 ET ON ET.ID_ENTIDADE = PRR.ID_ENTIDADE "
             "LEFT JOIN %2 CEP ON CEP.CEP = PRR.CEP LEFT JOIN %3 CD ON CD.ID_CIDADE = CEP.CODIGO_CIDADE ")
             .arg(abate("ZORDA_VEN.ENTIDADE"), abate("ZORDA_FIN.CEP"), abate("ZORDA_FIN.CIDADE"));
  } else {
    // Here the entity is the owner named on the purchase, not the one on the property, and the
    // inner joins leave out properties without a known postal code.
    s += QStringLiteral(
             "JOIN %1 ET ON ET.ID_ENTIDADE = OC.ID_ENTIDADE_PROPRIETARIO "
             "JOIN %2 CEP ON CEP.CEP = PRR.CEP JOIN %3 CD ON CD.ID_CIDADE = CEP.CODIGO_CIDADE ")
             .arg(abate("ZORDA_VEN.ENTIDADE"), abate("ZORDA_FIN.CEP"), abate("ZORDA_FIN.CIDADE"));
  }
  s += QStringLiteral("JOIN %1 E ON E.CODIGO_EMPRESA = RA.CODIGO_EMPRESA ").arg(abate("ZORDA_FIS.EMPRESA"));
  s += QStringLiteral("WHERE 1 = 1");
  s += QStringLiteral("   AND TP.ID_TABELA_PCP IN (   ") + tabelas + QStringLiteral(" )");
  return s;
}

// Joins branches 1 and 3, plus 2 when a link is given. The inner DISTINCT removes entries found by
// more than one path. It needs a level of its own because Oracle evaluates COUNT(1) OVER() before
// a DISTINCT of the same SELECT: two equal rows would otherwise be counted as 2 and then shown
// once.
QString ConsultaEntradasSafeTrace(const QString& tabelas, const QString& link) {
  QString s = QStringLiteral(
      "SELECT DISTINCT TMP1.* , COUNT(1) OVER() QTDE_REG FROM ("
      "SELECT DISTINCT TMP.* FROM (");
  s += RamoEntradaSafeTrace(1, tabelas);
  if (!link.isEmpty()) s += QStringLiteral(" UNION ALL ") + RamoEntradaSafeTrace(2, tabelas, link);
  s += QStringLiteral(" UNION ALL ") + RamoEntradaSafeTrace(3, tabelas);
  s += QStringLiteral(") TMP) TMP1");
  return s;
}

namespace {

using zorda::data::DataSet;

QString texto(const DataSet& ds, const char* coluna) {
  return ds.fieldByName(QLatin1String(coluna)).asString();
}

// 64 bits because a CNPJ has 14 digits and a barcode up to 13, beyond a 32-bit integer. An empty
// or non-numeric text raises, so one missing CNPJ stops the build. Leading zeros are lost: "00123"
// is read as 123.
qint64 inteiro64(const DataSet& ds, const char* coluna) {
  const QString t = texto(ds, coluna);
  bool ok = false;
  const qint64 v = t.trimmed().toLongLong(&ok);
  if (!ok) throw ESafeTrace(QStringLiteral("'%1' não é um valor inteiro válido").arg(t));
  return v;
}

std::unique_ptr<zorda::data::Query> consulta(zorda::data::Connection* database, const QString& texto) {
  auto q = std::make_unique<zorda::data::Query>(database);
  q->sql().setText(texto);
  return q;
}

// Copies one row of ConsultaEntradasSafeTrace; the names must match the column aliases set in
// RamoEntradaSafeTrace. codigoArquivo isn't taken from the row, and TIPO_PROTEINA goes to the
// order instead.
void preencheEntrada(entrada& e, const DataSet& q) {
  e.numeroPedido = texto(q, "NUMERO_PEDIDO");
  e.dataAbate = texto(q, "DATA_ABATE");
  e.loteAbate = texto(q, "LOTE_ABATE");
  e.sequencialAbateLote = texto(q, "SEQUENCIAL_ABATE_LOTE");
  e.sexo = texto(q, "SEXO");
  e.idBanda = texto(q, "BANDA");
  e.qtdeDentes = q.fieldByName(QStringLiteral("QTDE_DENTES")).asInteger();
  e.acabamento = texto(q, "ACABAMENTO");
  e.pesoCarcacaQuente = texto(q, "PESO_CARCACA_QUENTE");
  e.dataDesossa = texto(q, "DATA_DESOSSA");
  e.loteDesossa = texto(q, "LOTE_DESOSSA");
  e.nomeQuarto = texto(q, "NOME_QUARTO");
  e.sifFrigorifico = texto(q, "SIF_FRIGORIFICO");
  e.razaosocialFrigorifico = texto(q, "RAZAO_SOCIAL_FRIGORIFICO");
  e.cnpjFrigorifico = inteiro64(q, "CNPJ_FRIGORIFICO");
  e.ufFrigorifico = texto(q, "UF_FRIGORIFICO");
  e.municipioFrigorifico = texto(q, "MUNICIPIO_FRIGORIFICO");
  e.nomePropriedade = texto(q, "NOME_PROPRIEDADE");
  e.razaoSocialPropriedade = texto(q, "RAZAO_SOCIAL_PROPRIEDADE");
  e.cnpjPropriedade = inteiro64(q, "CNPJ_PROPRIEDADE");
  e.ufPropriedade = texto(q, "UF_PROPRIEDADE");
  e.nirfPropriedade = texto(q, "NIRF_PROPRIEDADE");
  e.municipioPropriedade = texto(q, "MUNICIPIO_PROPRIEDADE");
  e.latitudePropriedade = texto(q, "LATITUDE_PROPRIEDADE");
  e.longitudePropriedade = texto(q, "LONGITUDE_PROPRIEDADE");
  e.CAR = texto(q, "CAR");
  e.codPropriedade = texto(q, "CODIGO_PROPRIEDADE");
  e.nfPropriedade = texto(q, "NF_PROPRIEDADE");
  e.GTA = texto(q, "GTA");
  e.sifDesossa = texto(q, "SIF_DESOSSA");
}

}  // namespace

// Appends the selected orders to `r`, or all participating ones when pedidoNumero is 0. For each
// order the boxes are read before the entries, since they supply the production table ids the
// entries query needs. An order joins `r` when it is complete, so an exception leaves out the one
// in progress.
void MontaRomaneioSafeTrace(romaneio& r, double pedidoNumero, double sequencialRomaneio,
                            zorda::data::Connection* database) {
  auto modoQ = consulta(database, QString::fromUtf8(sql::kModoSafeTrace));
  modoQ->open();
  const bool abateLocal = modoQ->fieldByName(QStringLiteral("QTDE")).asInteger() != 0;

  auto pedidos = consulta(database, QString::fromUtf8(sql::kPedidosSafeTrace));
  pedidos->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(sequencialRomaneio);
  pedidos->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(pedidoNumero);
  pedidos->open();
  for (pedidos->first(); !pedidos->eof(); pedidos->next()) {
    auto p = std::make_unique<pedido>();
    const double numero = pedidos->fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).asFloat();
    p->numeroPedido = texto(*pedidos, "SEQUENCIAL_PEDIDO");
    p->sifFrigorifico = texto(*pedidos, "SIF");
    p->emailRetorno = texto(*pedidos, "DESTINATARIO_SAFE_TRACE");
    p->siglaWebService = QStringLiteral("SAFETRACE");

    QList<qint64> tabelas;
    auto caixas = consulta(database, QString::fromUtf8(sql::kCaixasSafeTrace));
    caixas->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(numero);
    caixas->open();
    for (caixas->first(); !caixas->eof(); caixas->next()) {
      const DataSet& c = *caixas;
      auto cx = std::make_unique<caixa>();
      cx->codigoArquivo = c.fieldByName(QStringLiteral("CODIGO_ARQUIVO")).asInteger();
      cx->numeroPedido = texto(c, "NUMERO_PEDIDO");
      cx->codigoProduto = inteiro64(c, "CODIGO_PRODUTO");
      cx->nomeProduto = texto(c, "NOME_PRODUTO");
      cx->pesoLiquidoProduto = texto(c, "PESO_LIQUIDO_PRODUTO");
      cx->idCaixa = texto(c, "ID_CAIXA");
      cx->dataDesossa = texto(c, "DATA_DESOSSA");
      cx->numeroNota = texto(c, "NUMERO_NOTA");
      cx->palete = texto(c, "PALETE");
      cx->cnpjDestino = inteiro64(c, "CNPJ_DESTINO");
      cx->lote = std::make_unique<loteDesossa>();
      // With slaughter data in this database the box row already has the date and SIF. Otherwise
      // both come from the raw material of the lot, with one more query per box.
      if (abateLocal) {
        cx->lote->inter = texto(c, "INT");
        cx->sifFrigorifico = texto(c, "SIF_FRIGORIFICO");
      } else {
        auto mp = consulta(database, QString::fromUtf8(sql::kMateriaPrimaSafeTrace));
        mp->paramByName(QStringLiteral("ID_LOTE_ENTRADA"))
            .setAsFloat(c.fieldByName(QStringLiteral("ID_LOTE_ENTRADA")).asFloat());
        mp->open();
        cx->lote->inter = texto(*mp, "INT_MATERIA_PRIMA");
        cx->sifFrigorifico = texto(*mp, "SIF");
      }
      // The list is written from the numbers read, never from text.
      tabelas << qint64(c.fieldByName(QStringLiteral("ID_TABELA_PCP")).asFloat());
      p->caixas.push_back(std::move(cx));
    }

    // Without boxes the IN list would be empty, which Oracle rejects, so the query is skipped and
    // the order goes out with no entries. An id repeated by several boxes does no harm in the
    // list.
    if (!tabelas.isEmpty()) {
      QStringList lista;
      for (qint64 t : tabelas) lista << QString::number(t);
      QString link;
      auto links = consulta(database, QString::fromUtf8(sql::kDbLinkSafeTrace));
      links->paramByName(QStringLiteral("sequencial_pedido")).setAsFloat(numero);
      links->open();
      if (!links->isEmpty()) {
        // One link is used, that of the first row. With no row `link` stays empty and branch 2 is
        // left out of the union.
        const QString nome = texto(*links, "DBLINK");
        if (!NomeDbLinkValido(nome))
          throw ESafeTrace(QStringLiteral("Nome de database link inválido em ZORDA.UNIDADE: ") + nome);
        link = QLatin1Char('@') + nome;
      }
      auto entradas = consulta(database, ConsultaEntradasSafeTrace(lista.join(QLatin1Char(',')), link));
      entradas->open();
      for (entradas->first(); !entradas->eof(); entradas->next()) {
        auto e = std::make_unique<entrada>();
        preencheEntrada(*e, *entradas);
        // A single value for the whole order: each entry overwrites it, so the last one read
        // stays, and it is empty when there are no entries.
        p->tipoProteina = texto(*entradas, "TIPO_PROTEINA");
        p->entradas.push_back(std::move(e));
      }
    }
    r.pedidos.push_back(std::move(p));
  }
}

std::unique_ptr<romaneio> CriaRomaneioSafeTrace(double pedidoNumero, double sequencialRomaneio,
                                                zorda::data::Connection* database) {
  auto r = std::make_unique<romaneio>();
  try {
    MontaRomaneioSafeTrace(*r, pedidoNumero, sequencialRomaneio, database);
  } catch (const ESafeTrace& e) {
    throw ESafeTrace(QStringLiteral("Erro na geração dos dados de Integração Safe Trace: ") + e.message());
  } catch (const std::exception& e) {
    throw ESafeTrace(QStringLiteral("Erro na geração dos dados de Integração Safe Trace: ") +
                     QString::fromUtf8(e.what()));
  }
  return r;
}

namespace {

void escreve(QXmlStreamWriter& w, const caixa& c) {
  w.writeStartElement(QStringLiteral("caixa"));
  w.writeTextElement(QStringLiteral("codigoArquivo"), QString::number(c.codigoArquivo));
  w.writeTextElement(QStringLiteral("numeroPedido"), c.numeroPedido);
  w.writeTextElement(QStringLiteral("codigoProduto"), QString::number(c.codigoProduto));
  w.writeTextElement(QStringLiteral("nomeProduto"), c.nomeProduto);
  w.writeTextElement(QStringLiteral("pesoLiquidoProduto"), c.pesoLiquidoProduto);
  w.writeTextElement(QStringLiteral("idCaixa"), c.idCaixa);
  w.writeTextElement(QStringLiteral("dataDesossa"), c.dataDesossa);
  // The element is present either way: with its `inter` child when there is a lot, else as an
  // empty tag.
  if (c.lote) {
    w.writeStartElement(QStringLiteral("loteDesossa"));
    w.writeTextElement(QStringLiteral("inter"), c.lote->inter);
    w.writeEndElement();
  } else {
    w.writeEmptyElement(QStringLiteral("loteDesossa"));
  }
  w.writeTextElement(QStringLiteral("sifFrigorifico"), c.sifFrigorifico);
  w.writeTextElement(QStringLiteral("numeroNota"), c.numeroNota);
  w.writeTextElement(QStringLiteral("palete"), c.palete);
  w.writeTextElement(QStringLiteral("cnpjDestino"), QString::number(c.cnpjDestino));
  w.writeEndElement();
}

void escreve(QXmlStreamWriter& w, const entrada& e) {
  w.writeStartElement(QStringLiteral("entrada"));
  // The element names are part of the message and keep their uneven spelling, such as
  // "razaosocialFrigorifico" next to "razaoSocialPropriedade". A missing value still writes its
  // element, with empty content.
  const auto t = [&](const char* nome, const QString& v) { w.writeTextElement(QLatin1String(nome), v); };
  t("codigoArquivo", QString::number(e.codigoArquivo));
  t("numeroPedido", e.numeroPedido);
  t("dataAbate", e.dataAbate);
  t("loteAbate", e.loteAbate);
  t("sequencialAbateLote", e.sequencialAbateLote);
  t("sexo", e.sexo);
  t("idBanda", e.idBanda);
  t("qtdeDentes", QString::number(e.qtdeDentes));
  t("acabamento", e.acabamento);
  t("pesoCarcacaQuente", e.pesoCarcacaQuente);
  t("dataDesossa", e.dataDesossa);
  t("loteDesossa", e.loteDesossa);
  t("nomeQuarto", e.nomeQuarto);
  t("sifFrigorifico", e.sifFrigorifico);
  t("razaosocialFrigorifico", e.razaosocialFrigorifico);
  t("cnpjFrigorifico", QString::number(e.cnpjFrigorifico));
  t("ufFrigorifico", e.ufFrigorifico);
  t("municipioFrigorifico", e.municipioFrigorifico);
  t("nomePropriedade", e.nomePropriedade);
  t("razaoSocialPropriedade", e.razaoSocialPropriedade);
  t("cnpjPropriedade", QString::number(e.cnpjPropriedade));
  t("ufPropriedade", e.ufPropriedade);
  t("nirfPropriedade", e.nirfPropriedade);
  t("municipioPropriedade", e.municipioPropriedade);
  t("latitudePropriedade", e.latitudePropriedade);
  t("longitudePropriedade", e.longitudePropriedade);
  t("CAR", e.CAR);
  t("codPropriedade", e.codPropriedade);
  t("nfPropriedade", e.nfPropriedade);
  t("GTA", e.GTA);
  t("sifDesossa", e.sifDesossa);
  w.writeEndElement();
}

void escreve(QXmlStreamWriter& w, const pedido& p) {
  w.writeStartElement(QStringLiteral("pedido"));
  w.writeTextElement(QStringLiteral("tipoProteina"), p.tipoProteina);
  w.writeTextElement(QStringLiteral("numeroPedido"), p.numeroPedido);
  w.writeTextElement(QStringLiteral("emailRetorno"), p.emailRetorno);
  w.writeTextElement(QStringLiteral("sifFrigorifico"), p.sifFrigorifico);
  w.writeTextElement(QStringLiteral("siglaWebService"), p.siglaWebService);
  // An empty list is written as <entradas/>, not left out, and the boxes below follow the same
  // rule. The entries come before the boxes in the message, although they are read after them.
  if (p.entradas.empty()) {
    w.writeEmptyElement(QStringLiteral("entradas"));
  } else {
    w.writeStartElement(QStringLiteral("entradas"));
    for (const auto& e : p.entradas) escreve(w, *e);
    w.writeEndElement();
  }
  if (p.caixas.empty()) {
    w.writeEmptyElement(QStringLiteral("caixas"));
  } else {
    w.writeStartElement(QStringLiteral("caixas"));
    for (const auto& c : p.caixas) escreve(w, *c);
    w.writeEndElement();
  }
  w.writeEndElement();
}

// Runs `corpo` inside an Envelope and Body, then cuts these wrappers out of the finished text. The
// XML declaration stays at the front. The writer escapes "<" in values, so the cut can't hit a
// product or property name that looks like a tag.
template <typename F>
QString documento(F&& corpo) {
  QString out;
  QXmlStreamWriter w(&out);
  w.writeStartDocument(QStringLiteral("1.0"));
  w.writeStartElement(QStringLiteral("Envelope"));
  w.writeStartElement(QStringLiteral("Body"));
  corpo(w);
  w.writeEndElement();
  w.writeEndElement();
  w.writeEndDocument();
  // The wrappers go, each once, as the service reads the bare record.
  for (const char* tira :
       {"<Envelope><Body><romaneio>", "</romaneio></Body></Envelope>", "<Envelope><Body>", "</Body></Envelope>"}) {
    // The longer wrappers are tried first. For a load, "<Envelope><Body><romaneio>" goes in one
    // piece and the text starts at <pedidos>; were the shorter one cut first, <romaneio> would
    // remain. For a single order the longer ones aren't found and the shorter ones are cut,
    // leaving <pedido>.
    const int i = out.indexOf(QLatin1String(tira));
    if (i >= 0) out.remove(i, int(qstrlen(tira)));
  }
  return out;
}

}  // namespace

// The romaneio element written here is cut again by documento, so the result has `pedidos` as its
// root, also when the load has no orders.
QString GeraXMLSafeTrace(const romaneio& r) {
  return documento([&](QXmlStreamWriter& w) {
    w.writeStartElement(QStringLiteral("romaneio"));
    if (r.pedidos.empty()) {
      w.writeEmptyElement(QStringLiteral("pedidos"));
    } else {
      w.writeStartElement(QStringLiteral("pedidos"));
      for (const auto& p : r.pedidos) escreve(w, *p);
      w.writeEndElement();
    }
    w.writeEndElement();
  });
}

// The result has `pedido` as its root; this is the text stored per order and later handed to the
// sender.
QString GeraXMLSafeTrace(const pedido& p) {
  return documento([&](QXmlStreamWriter& w) { escreve(w, p); });
}

}  // namespace zorda::transport::integrations
