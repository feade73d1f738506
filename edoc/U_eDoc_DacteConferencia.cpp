// The DACTE conference (DacteConferencia) of typed CT-e and the manual freight bill (ppRCT) of CT-e
// of manual categories: one page per CT-e and driver with the value components, the documents
// carried and the vehicles, titled "Documento", "sem", "Valor Fiscal".
#include "edoc/U_eDoc.h"
#include "edoc/U_eDoc_RelatorioItens.h"

#include "framework/U_ZORDA.h"
#include "platform/data/datasetrowsource.h"

namespace zorda::edoc {

using zorda::printing::ReportItem;

namespace {

// One row per CT-e of key 5 (manual 0) or 25 (manual 1) and driver: a CT-e without a driver is not
// printed. Insurance and cargo come from the CT-e's own first rows.
const char* const kSqlDacteConferencia =
    "SELECT ROW_NUMBER() OVER (ORDER BY C.ID_CTE, M.ID_CTE_MOTORISTA) AS FOLHA, C.ID_CTE, C.NUMERO_DOCUMENTO, C.SERIE,"
    "       NVL(C.MODELO_DOCUMENTO_FISCAL, '57') AS MODELO, TO_CHAR(C.DATA_EMISSAO, 'DD/MM/YYYY HH24:MI:SS') AS DATA_HORA_EMISSAO,"
    "       C.CHAVE_ACESSO, E.RAZAO_SOCIAL AS NOME_EMPRESA,"
    "       E.ENDERECO || ',' || E.BAIRRO || ', ' || E.CIDADE || '-' || E.UF AS LOGRADOURO_EMPRESA, E.FONE AS FONE_EMPRESA,"
    "       E.CEP AS CEP_EMPRESA,"
    "       DECODE(C.TIPO_CTE, 0, 'CT-e Normal', 1, 'Complemento de Valores', 2, 'Anulação de Valores', 3, 'Substitutivo')"
    "         AS DESCRICAO_TIPO_CTE,"
    "       DECODE(C.TIPO_SERVICO, 0, 'Normal', 1, 'Subcontratação', 2, 'Redespacho', 3, 'Redespacho Intermediário',"
    "              4, 'Vinculado ao Multimodal') AS DESCRICAO_TIPO_SERVICO,"
    "       DECODE(C.TOMADOR_PAPEL, 0, 'Remetente', 1, 'Destinatário', 'Outros') AS DESCRICAO_TOMADOR,"
    "       DECODE(C.FORMA_PAGAMENTO, 0, 'PAGO', 1, 'A PAGAR', 'OUTROS') AS DESCRICAO_PAGAMENTO,"
    "       C.CFOP || ' - ' || C.NATUREZA_OPERACAO AS NATUREZA_OPERACAO,"
    "       C.MUNICIPIO_INICIO || ' - ' || C.UF_INICIO AS INICIO_PRESTACAO, C.MUNICIPIO_FIM || ' - ' || C.UF_FIM AS FIM_PRESTACAO,"
    "       C.REMETENTE_RAZAO_SOCIAL, C.DESTINATARIO_RAZAO_SOCIAL, C.EXPEDIDOR_RAZAO_SOCIAL, C.RECEBEDOR_RAZAO_SOCIAL,"
    "       DECODE(C.TOMADOR_PAPEL, 0, C.REMETENTE_RAZAO_SOCIAL, 1, C.DESTINATARIO_RAZAO_SOCIAL, 3, C.DESTINATARIO_RAZAO_SOCIAL,"
    "              C.TOMADOR_RAZAO_SOCIAL) AS TOMADOR_RAZAO_SOCIAL,"
    "       ZORDA.FORMATA_CNPJ(REM.CPF_CNPJ) AS REM_CNPJ_CPF, ZORDA.FORMATA_CNPJ(DST.CPF_CNPJ) AS DEST_CNPJ_CPF,"
    "       ZORDA.FORMATA_CNPJ(EXPE.CPF_CNPJ) AS EXP_CNPJ_CPF, ZORDA.FORMATA_CNPJ(RCB.CPF_CNPJ) AS REC_CNPJ_CPF,"
    // The taker: the sender for role 0, the recipient for role 1 (and for role 3 in the data of the
    // party itself, not in where it is), its own registry otherwise.
    "       DECODE(C.TOMADOR_PAPEL, 0, ZORDA.FORMATA_CNPJ(REM.CPF_CNPJ), 1, ZORDA.FORMATA_CNPJ(DST.CPF_CNPJ),"
    "              ZORDA.FORMATA_CNPJ(TOM.CPF_CNPJ)) AS TOMADOR_CNPJ,"
    "       DECODE(C.TOMADOR_PAPEL, 0, REM.INSCRICAO_ESTADUAL, 1, DST.INSCRICAO_ESTADUAL, 3, DST.INSCRICAO_ESTADUAL,"
    "              TOM.INSCRICAO_ESTADUAL) AS TOMADOR_IE,"
    "       DECODE(C.TOMADOR_PAPEL, 0, REM.FANTASIA, 1, DST.FANTASIA, 3, DST.FANTASIA, TOM.FANTASIA) AS TOMADOR_FANTASIA,"
    "       DECODE(C.TOMADOR_PAPEL, 0, REM.FONE, 1, DST.FONE, 3, DST.FONE, TOM.FONE) AS TOMADOR_FONE,"
    "       DECODE(C.TOMADOR_PAPEL, 0, REM.ENDERECO, 1, DST.ENDERECO, 3, DST.ENDERECO, TOM.ENDERECO) AS TOMADOR_LOGRADOURO,"
    "       DECODE(C.TOMADOR_PAPEL, 0, REM.NUMERO, 1, DST.NUMERO, 3, DST.NUMERO, TOM.NUMERO) AS TOMADOR_NUMERO,"
    "       DECODE(C.TOMADOR_PAPEL, 0, REM.COMPLEMENTO_ENDERECO, 1, DST.COMPLEMENTO_ENDERECO, 3, DST.COMPLEMENTO_ENDERECO,"
    "              TOM.COMPLEMENTO_ENDERECO) AS TOMADOR_COMPLEMENTO,"
    "       DECODE(C.TOMADOR_PAPEL, 0, REM.BAIRRO, 1, DST.BAIRRO, 3, DST.BAIRRO, TOM.BAIRRO) AS TOMADOR_BAIRRO,"
    "       DECODE(C.TOMADOR_PAPEL, 0, REM.E_MAIL, 1, DST.E_MAIL, 3, DST.E_MAIL, TOM.E_MAIL) AS TOMADOR_EMAIL,"
    "       DECODE(C.TOMADOR_PAPEL, 0, REM.CEP, 1, DST.CEP, TOM.CEP) AS TOMADOR_CEP,"
    "       DECODE(C.TOMADOR_PAPEL, 0, REM.CIDADE, 1, DST.CIDADE, TOM.CIDADE) AS TOMADOR_MUNICIPIO,"
    "       DECODE(C.TOMADOR_PAPEL, 0, REM.UF, 1, DST.UF, TOM.UF) AS TOMADOR_UF,"
    "       C.PRODUTO_PREDOMINANTE, C.VALOR_TOTAL_CARGA,"
    "       REPLACE(TO_CHAR(CG.QUANTIDADE, 'FM999999999990.0000'), '.', ',') AS Q_CARGA, CG.TIPO_MEDIDA AS TPMED,"
    "       S.NOME_SEGURADORA, S.NUMERO_APOLICE, S.NUMERO_AVERBACAO,"
    "       DECODE(S.RESPONSAVEL_SEGURO, 0, 'Remetente', 1, 'Expedidor', 2, 'Recebedor', 3, 'Destinatário', 4, 'Emitente do CT-e',"
    "              5, 'Tomador de Serviço') AS RESPONSAVEL_SEGURO,"
    "       '(' || C.ICMS_CST || ') ' || (SELECT MIN(ST.DESCRICAO) FROM ZORDA_FIS.SITUACAO_TRIBUTARIA ST"
    "                                     WHERE ST.CODIGO_SITUACAO_TRIBUTARIA IN (C.ICMS_CST, '0' || C.ICMS_CST))"
    "         AS SITUACAO_TRIBUTARIA, C.VALOR_BC_ICMS AS ICMS_BASE_CALCULO, C.ALIQUOTA_ICMS AS ICMS_ALIQUOTA,"
    "       C.PERCENTUAL_REDUCAO_BC AS ICMS_ALIQUOTA_REDUCAO, C.VALOR_ICMS AS ICMS_VALOR, 0 AS VALOR_ICMS_ST,"
    "       C.VALOR_PRESTACAO_SERVICO_TOTAL AS VALOR_PREST_SERVICO_TOTAL, C.VALOR_RECEBER AS VALOR_PRESTACAO_SERV_RECEBER,"
    "       C.OBSERVACOES_GERAIS, C.RNTRC, DECODE(C.LOTACAO, 0, 'NÃO', 'SIM') AS MRODO_LOTACAO,"
    "       TO_CHAR(C.DATA_PREVISTA_ENTREGA, 'DD/MM/YYYY') AS DATA_PREVISTA_ENTREGA, C.CIOT,"
    "       ZORDA.FORMATA_CNPJ(VP.CNPJ_FORNECEDOR) AS CNPJ_FORNECEDOR, VP.NUMERO_COMPRA AS NUMERO_COMPROVANTE,"
    "       ZORDA.FORMATA_CNPJ(VP.CNPJ_PAGADOR) AS CNPJ_RESPONSAVEL, M.NOME AS MOTORISTA_NOME,"
    "       ZORDA.FORMATA_CPF(M.CPF) AS MOTORISTA_CPF,"
    "       C.NUMERO_PROTOCOLO || ' - ' || TO_CHAR(C.DATA_AUTORIZACAO, 'dd/mm/yyyy HH24:MI:SS') AS PROTOCOLO"
    "  FROM ZORDA_FIS.CTE C"
    "  JOIN ZORDA_FIS.CTE_MOTORISTA M ON M.ID_CTE = C.ID_CTE"
    "  LEFT JOIN ZORDA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = C.CODIGO_EMPRESA"
    "  LEFT JOIN ZORDA_VEN.ENTIDADE REM ON REM.ID_ENTIDADE = C.REMETENTE_ID_ENTIDADE"
    "  LEFT JOIN ZORDA_VEN.ENTIDADE DST ON DST.ID_ENTIDADE = C.DESTINATARIO_ID_ENTIDADE"
    "  LEFT JOIN ZORDA_VEN.ENTIDADE EXPE ON EXPE.ID_ENTIDADE = C.EXPEDIDOR_ID_ENTIDADE"
    "  LEFT JOIN ZORDA_VEN.ENTIDADE RCB ON RCB.ID_ENTIDADE = C.RECEBEDOR_ID_ENTIDADE"
    "  LEFT JOIN ZORDA_VEN.ENTIDADE TOM ON TOM.ID_ENTIDADE = C.TOMADOR_ID_ENTIDADE"
    "  LEFT JOIN ZORDA_FIS.CTE_VALE_PEDAGIO VP ON VP.ID_CTE_VALE_PEDAGIO ="
    "            (SELECT MIN(V2.ID_CTE_VALE_PEDAGIO) FROM ZORDA_FIS.CTE_VALE_PEDAGIO V2 WHERE V2.ID_CTE = C.ID_CTE)"
    "  LEFT JOIN ZORDA_FIS.CTE_SEGURO S ON S.ID_CTE_SEGURO ="
    "            (SELECT MIN(S2.ID_CTE_SEGURO) FROM ZORDA_FIS.CTE_SEGURO S2 WHERE S2.ID_CTE = C.ID_CTE)"
    "  LEFT JOIN ZORDA_FIS.CTE_CARGA CG ON CG.ID_CTE_CARGA ="
    "            (SELECT MIN(G2.ID_CTE_CARGA) FROM ZORDA_FIS.CTE_CARGA G2 WHERE G2.ID_CTE = C.ID_CTE) AND NVL(C.TIPO_CTE, 0) IN (0, 3)"
    " WHERE C.ID_CTE IN (SELECT CI.NUMERO FROM ZORDA.CLAUSULA_IN CI WHERE CI.CHAVE = CASE WHEN :MANUAL = 0 THEN 5 ELSE 25 END)"
    " ORDER BY C.ID_CTE, M.ID_CTE_MOTORISTA";

// Lists the documents of one CT-e in the order they were registered. TP_DOC is 'NFe' when there is
// an access key and 'NF' when there is none. The nine characters from position 26 of the 44-digit
// key are the note number, so the number is read from the key and not from D.NUMERO. In Oracle a
// null key joins as empty text, so DESC_DOC_NFE still comes back as "CHAVE:  NF " for a paper
// note. The detail band therefore has to hide it.
const char* const kSqlDocDacte =
    "SELECT CASE WHEN D.CHAVE_ACESSO IS NULL THEN 'NF' ELSE 'NFe' END AS TP_DOC, D.CNPJ_RETIRADA AS RETIRADA_CNPJ,"
    "       D.SERIE || '/' || D.NUMERO AS DESC_NF, 'CHAVE: ' || D.CHAVE_ACESSO || ' NF ' || SUBSTR(D.CHAVE_ACESSO, 26, 9) AS DESC_DOC_NFE,"
    "       D.CHAVE_ACESSO AS NFE_CHAVE_ACESSO"
    "  FROM ZORDA_FIS.CTE_DOCUMENTO D WHERE D.ID_CTE = :ID_CTE ORDER BY D.ID_CTE_DOCUMENTO";

// The value components, then the freight rate: the sum of the components over the cargo of unit
// "01" (in thousands) and of unit "02", a unit without quantity adding nothing.
const char* const kSqlServicoDacte =
    "SELECT X.DESCRICAO_TIPO_DESPESA, X.VALOR FROM ("
    " SELECT 1 AS ORDEM, SC.ID_CTE_SERVICO_COMPONENTE AS ID, NVL(MT.NOME, MT.DESCRICAO) AS DESCRICAO_TIPO_DESPESA, SC.VALOR"
    "   FROM ZORDA_FIS.CTE_SERVICO_COMPONENTE SC"
    "   JOIN ZORDA_FIS.CTE_COMPONENTE_TRANSPORTE CT ON CT.ID_CTE_COMPONENTE_TRANSPORTE = SC.ID_CTE_COMPONENTE_TRANSPORTE"
    "   LEFT JOIN ZORDA_MAT.MATERIAL MT ON MT.CODIGO_MATERIAL = CT.CODIGO_MATERIAL"
    "  WHERE SC.ID_CTE = :ID_CTE"
    " UNION ALL"
    " SELECT 2, 0, 'TARIFA',"
    "        NVL((SELECT SUM(S1.VALOR) FROM ZORDA_FIS.CTE_SERVICO_COMPONENTE S1 WHERE S1.ID_CTE = :ID_CTE), 0) *"
    "        (NVL((SELECT CASE WHEN SUM(G1.QUANTIDADE) > 0 THEN 1000 / SUM(G1.QUANTIDADE) ELSE 0 END"
    "                FROM ZORDA_FIS.CTE_CARGA G1 WHERE G1.ID_CTE = :ID_CTE AND G1.CODIGO_UNIDADE = '01'), 0) +"
    "         NVL((SELECT CASE WHEN SUM(G2.QUANTIDADE) > 0 THEN 1 / SUM(G2.QUANTIDADE) ELSE 0 END"
    "                FROM ZORDA_FIS.CTE_CARGA G2 WHERE G2.ID_CTE = :ID_CTE AND G2.CODIGO_UNIDADE = '02'), 0))"
    "   FROM DUAL) X"
    " ORDER BY X.ORDEM, X.ID";

// Vehicles of one CT-e, where rows equal in every selected column appear once. CODIGO_RODADO is
// selected because Oracle lets a SELECT DISTINCT sort only by selected expressions. Descending
// order puts '00' after the other codes: a '03' and a '00' print as the tractor first and then the
// trailer. A vehicle without a code falls into the ELSE and prints as 'Tração'.
const char* const kSqlDacteTransportador =
    "SELECT DISTINCT CASE WHEN V.TIPO_RODADO = '00' THEN 'Reboque' ELSE 'Tração' END AS TIPO_VEICULO,"
    "       DECODE(V.TIPO_RODADO, '00', 'Não Aplicável', '01', 'Truck', '02', 'Toco', '03', 'Cavalo Mecânico', '04', 'VAN',"
    "              '05', 'Utilitário', '06', 'Outros') AS TIPO_RODADO,"
    "       V.PLACA AS PLACA_VEICULO, V.UF, V.PROPRIETARIO_RNTRC AS RNTRC_PROPRIETARIO, V.TIPO_RODADO AS CODIGO_RODADO"
    "  FROM ZORDA_FIS.CTE_VEICULO V WHERE V.ID_CTE = :ID_CTE"
    " ORDER BY CODIGO_RODADO DESC, PLACA_VEICULO";

// Money format shared by the two layouts: thousands grouping and two decimals, with at least one
// digit before the decimal mark, so zero shows as 0.00 and not as an empty whole part.
const QString kValor = QStringLiteral("#,0.00");

using relatorio::fonte;
using relatorio::campo;

}  // namespace

// Creates the four queries, their row sources and both layouts on the first call; later calls
// reuse them. The order matters: each source is built from an existing query, and
// montarRelatorioDacte takes raw pointers to the sources. Both layouts read the same four queries,
// so opening the data for one replaces what the other would print.
void TF_eDoc::montarDacteConferencia() {
  // The main query doubles as the "already built" mark, so it must not be created anywhere else
  // without the rest of the set.
  if (Q_DacteConferencia)
    return;
  // The SQL literals carry accented text such as 'Anulação de Valores', so they are decoded as
  // UTF-8; fromLatin1 would garble those descriptions on paper.
  Q_DacteConferencia = zorda::framework::novaQuery(QString::fromUtf8(kSqlDacteConferencia));
  Q_DacteConferencia->name = QStringLiteral("Q_DacteConferencia");
  Q_DocDacte = zorda::framework::novaQuery(QString::fromUtf8(kSqlDocDacte));
  Q_DocDacte->name = QStringLiteral("Q_DocDacte");
  Q_ServicoDacte = zorda::framework::novaQuery(QString::fromUtf8(kSqlServicoDacte));
  Q_ServicoDacte->name = QStringLiteral("Q_ServicoDacte");
  Q_DacteTransportador = zorda::framework::novaQuery(QString::fromUtf8(kSqlDacteTransportador));
  Q_DacteTransportador->name = QStringLiteral("Q_DacteTransportador");
  // The sources are members because the reports keep only the plain pointers from get(); they have
  // to live as long as the reports that read them.
  fonteDacte_ = std::make_unique<zorda::data::DataSetRowSource>(*Q_DacteConferencia);
  fonteDocDacte_ = std::make_unique<zorda::data::DataSetRowSource>(*Q_DocDacte);
  fonteServicoDacte_ = std::make_unique<zorda::data::DataSetRowSource>(*Q_ServicoDacte);
  fonteDacteTransportador_ = std::make_unique<zorda::data::DataSetRowSource>(*Q_DacteTransportador);
  // Both layouts are built together, whichever is asked for first, since the guard above lets this
  // code run only once.
  DacteConferencia = montarRelatorioDacte(false);
  ppRCT = montarRelatorioDacte(true);
}

// Builds one layout over the main query. Each row becomes a group with its own page: the header
// carries the parties, cargo and components, the detail the taxes and documents, the footer the
// remarks, driver and vehicles. Nothing is read here. The beforePrint callbacks open the child
// queries during printing, each before the band that needs them: documents and components in the
// header, vehicles in the detail. The manual flag changes only the title, some names, two header
// labels and the logo flag.
std::shared_ptr<zorda::printing::Report> TF_eDoc::montarRelatorioDacte(bool manual) {
  auto r = std::make_shared<zorda::printing::Report>();
  // Plain pointer for the callback stored in the report itself. Capturing the shared_ptr there
  // would make the report own itself and it would never be freed.
  zorda::printing::Report* rel = r.get();
  r->title = manual ? QStringLiteral("Conhecimento Transporte") : QStringLiteral("DACTE");
  r->data = fonteDacte_.get();

  // Value components (name, value).
  auto servicos = std::make_shared<zorda::printing::Report>();
  // Filled by Q_ServicoDacte, which the group header reopens for each page, so this block holds
  // the components of the current CT-e only.
  servicos->data = fonteServicoDacte_.get();
  servicos->titleBand.name = QStringLiteral("ppTitleBandServico");
  servicos->titleBand.height = 4;
  servicos->titleBand.add(fonte(ReportItem::label(QStringLiteral("ppLabelComponentes"), QRectF(0, 0, 120, 4),
                                                  QStringLiteral("COMPONENTES DO VALOR DA PRESTAÇÃO DO SERVIÇO")),
                                6, true));
  servicos->detail.name = QStringLiteral("ppDetailBandServico");
  servicos->detail.height = 3.5;
  servicos->detail.add(fonte(ReportItem::dataField(QStringLiteral("ppDBTextComponente"), QRectF(0, 0, 60, 3.5),
                                                   QStringLiteral("DESCRICAO_TIPO_DESPESA")),
                             6));
  // The last row printed here is TARIFA, the rate computed in the SQL. With components adding up
  // to 500 and 25000 of unit '01', it is 500 * 1000 / 25000 = 20.00. If there are also 10 of unit
  // '02', the two factors add up: 500 * (0.04 + 0.1) = 70.00. With no cargo in either unit it is
  // 0.00.
  servicos->detail.add(fonte(ReportItem::dataField(QStringLiteral("ppDBTextValorComponente"), QRectF(60, 0, 25, 3.5), QStringLiteral("VALOR"),
                                                   kValor),
                             6, false, Qt::AlignRight | Qt::AlignVCenter));

  // Documents carried: a paper note by series and number with the pick-up CNPJ, an NF-e by its key.
  auto documentos = std::make_shared<zorda::printing::Report>();
  // Reads Q_DocDacte, which must already be open for the current CT-e when the detail band prints
  // this block; the group header sees to that.
  documentos->data = fonteDocDacte_.get();
  documentos->titleBand.name = QStringLiteral("ppTitleBandDocumentos");
  documentos->titleBand.height = 4;
  documentos->titleBand.add(fonte(ReportItem::label(QStringLiteral("ppLabelTpDoc"), QRectF(0, 0, 15, 4), QStringLiteral("TP DOC.")), 5, true));
  documentos->titleBand.add(
      fonte(ReportItem::label(QStringLiteral("ppLabelCnpjEmitente"), QRectF(15, 0, 40, 4), QStringLiteral("CNPJ/CPF EMITENTE")), 5, true));
  documentos->titleBand.add(
      fonte(ReportItem::label(QStringLiteral("ppLabelSerieNro"), QRectF(55, 0, 60, 4), QStringLiteral("SÉRIE/NRO. DOCUMENTO")), 5, true));
  // Reference into the subreport, so the fields, the height and the callback set through dd belong
  // to the band that will print.
  auto& dd = documentos->detail;
  dd.name = manual ? QStringLiteral("ppDetailBand16") : QStringLiteral("ppDetailBand6");
  dd.height = 3.5;
  dd.add(fonte(ReportItem::dataField(QStringLiteral("ppDBTextTpDoc"), QRectF(0, 0, 15, 3.5), QStringLiteral("TP_DOC")), 6));
  dd.add(fonte(ReportItem::dataField(QStringLiteral("ppDBTextRetiradaCnpj"), QRectF(15, 0, 40, 3.5), QStringLiteral("RETIRADA_CNPJ")), 6));
  dd.add(fonte(ReportItem::dataField(QStringLiteral("ppDBTextDescNF"), QRectF(55, 0, 60, 3.5), QStringLiteral("DESC_NF")), 6));
  // This text spans x 15 to 195 and so lies over both the CNPJ (15 to 55) and the series and
  // number (55 to 115). Only one of the two forms may be visible on a row, or they print on top of
  // each other.
  dd.add(fonte(ReportItem::dataField(QStringLiteral("ppDBTextDescDocNFe"), QRectF(15, 0, 180, 3.5), QStringLiteral("DESC_DOC_NFE")), 6));
  // Runs for every document row. All three items are set each time because visibility stays as the
  // previous row left it: after an NF-e, a paper note must turn its two fields back on.
  dd.beforePrint = [this](zorda::printing::ReportBand& b) {
    // A null key and an empty one both count as a paper note. This agrees with TP_DOC in the
    // query, since Oracle stores an empty string as null.
    const bool chave = !Q_DocDacte->fieldByName(QStringLiteral("NFE_CHAVE_ACESSO")).isNull() &&
                       !Q_DocDacte->fieldByName(QStringLiteral("NFE_CHAVE_ACESSO")).asString().isEmpty();
    b.item(QStringLiteral("ppDBTextDescNF"))->visible = !chave;
    b.item(QStringLiteral("ppDBTextRetiradaCnpj"))->visible = !chave;
    b.item(QStringLiteral("ppDBTextDescDocNFe"))->visible = chave;
  };

  // Vehicles.
  auto veiculos = std::make_shared<zorda::printing::Report>();
  // Reads Q_DacteTransportador, opened by the detail band and printed in the group footer that
  // follows it.
  veiculos->data = fonteDacteTransportador_.get();
  veiculos->titleBand.name = QStringLiteral("ppTitleBandVeiculos");
  veiculos->titleBand.height = 4;
  // Heading texts with their x positions. They repeat the positions in campos below, so a column
  // moved in one list has to be moved in the other.
  const std::pair<const char*, double> colunas[] = {{"TIPO", 0}, {"PLACA", 30}, {"UF", 55}, {"RNTRC", 65}};
  // The heading text also completes the item name, for example ppLabelVeiculoPLACA, which keeps
  // the names distinct as long as the texts are.
  for (const auto& [t, x] : colunas)
    veiculos->titleBand.add(fonte(ReportItem::label(QStringLiteral("ppLabelVeiculo") + QString::fromLatin1(t), QRectF(x, 0, 25, 4),
                                                    QString::fromLatin1(t)),
                                  5, true));
  veiculos->detail.name = QStringLiteral("ppDetailBandVeiculo");
  veiculos->detail.height = 3.5;
  // Here the first member is a column of kSqlDacteTransportador and serves both as the data field
  // and as the end of the item name. Renaming a column alias in the SQL means renaming it here
  // too.
  const std::pair<const char*, double> campos[] = {{"TIPO_VEICULO", 0}, {"PLACA_VEICULO", 30}, {"UF", 55}, {"RNTRC_PROPRIETARIO", 65}};
  for (const auto& [c, x] : campos)
    veiculos->detail.add(fonte(ReportItem::dataField(QStringLiteral("ppDBText") + QString::fromLatin1(c), QRectF(x, 0, 25, 3.5),
                                                     QString::fromLatin1(c)),
                               6));

  // FOLHA is the row number of the main query, so no two rows share a value and every CT-e and
  // driver pair starts a new page. If CT-e 10 has two drivers and CT-e 11 has one, FOLHA runs 1,
  // 2, 3 and three pages come out. Grouping by ID_CTE would put both drivers of CT-e 10 in one
  // group.
  zorda::printing::ReportGroup g;
  g.name = QStringLiteral("ppGroupDacte");
  g.field = QStringLiteral("FOLHA");
  g.newPage = true;
  // Reference into the local group g, which is appended to the report near the end. Whatever goes
  // into the header must be added before that.
  auto& h = g.header;
  h.name = manual ? QStringLiteral("ppHeaderBand7") : QStringLiteral("ppHeaderBand1");
  h.add(ReportItem::box(QStringLiteral("ppShapeEmpresa"), QRectF(0, 0, 90, 26)));
  // Starts with an empty image; the report's own beforePrint finds this item by name and loads the
  // logo. The name must stay the same in both places for each layout.
  h.add(ReportItem::picture(manual ? QStringLiteral("ppImage4") : QStringLiteral("ppImageDacte"), QRectF(1, 1, 28, 14), QImage()));
  h.add(fonte(ReportItem::dataField(QStringLiteral("ppDBTextNomeEmpresa"), QRectF(30, 1, 59, 5), QStringLiteral("NOME_EMPRESA")), 8, true));
  h.add(fonte(ReportItem::dataField(QStringLiteral("ppDBTextLogradouroEmpresa"), QRectF(30, 7, 59, 4), QStringLiteral("LOGRADOURO_EMPRESA")),
              6));
  h.add(fonte(ReportItem::dataField(QStringLiteral("ppDBTextFoneEmpresa"), QRectF(30, 11, 59, 4), QStringLiteral("FONE_EMPRESA")), 6));
  h.add(fonte(ReportItem::dataField(QStringLiteral("ppDBTextCepEmpresa"), QRectF(30, 15, 59, 4), QStringLiteral("CEP_EMPRESA")), 6));
  h.add(ReportItem::box(QStringLiteral("ppShapeDacte"), QRectF(91, 0, 106, 26)));
  // The only printed wording inside the page that differs between the two layouts; the rest of the
  // fields and their positions are common.
  if (manual) {
    h.add(fonte(ReportItem::label(QStringLiteral("ppLabelCT"), QRectF(92, 1, 104, 5), QStringLiteral("CT")), 11, true, Qt::AlignCenter));
    h.add(fonte(ReportItem::label(QStringLiteral("ppLabelConhecimento"), QRectF(92, 6, 104, 4), QStringLiteral("Conhecimento Transporte ")),
                7, false, Qt::AlignCenter));
  } else {
    h.add(fonte(ReportItem::label(QStringLiteral("ppLabelDacte"), QRectF(92, 1, 104, 5), QStringLiteral("DACTE")), 11, true, Qt::AlignCenter));
    h.add(fonte(ReportItem::label(QStringLiteral("ppLabelAuxiliar"), QRectF(92, 6, 104, 4),
                                  QStringLiteral("Documento Auxiliar de Conhecimento Transporte Eletrônico")),
                7, false, Qt::AlignCenter));
  }
  h.add(fonte(ReportItem::label(QStringLiteral("ppLabelModal"), QRectF(92, 10, 30, 4), QStringLiteral("RODOVIÁRIO")), 7, true));
  // This strip fills the box to the right of the company: widths 14, 12, 25, 15 and 40 run from x
  // 91 to exactly 197. Widening one cell means narrowing another.
  campo(h, QStringLiteral("Modelo"), QRectF(91, 14, 14, 6), QStringLiteral("MODELO"), QStringLiteral("MODELO"));
  campo(h, QStringLiteral("Serie"), QRectF(105, 14, 12, 6), QStringLiteral("SÉRIE"), QStringLiteral("SERIE"));
  campo(h, QStringLiteral("Numero"), QRectF(117, 14, 25, 6), QStringLiteral("NÚMERO"), QStringLiteral("NUMERO_DOCUMENTO"));
  h.add(ReportItem::box(QStringLiteral("ppShapeFolha"), QRectF(142, 14, 15, 6)));
  h.add(fonte(ReportItem::label(QStringLiteral("ppLabelFL"), QRectF(142.5, 14.2, 14, 2.6), QStringLiteral("FL")), 5));
  // The "1/1" is only the initial text. The header callback looks this label up by name and
  // overwrites it before the band prints.
  h.add(fonte(ReportItem::label(QStringLiteral("ppLabelPagina"), QRectF(142.5, 16.8, 14, 3), QStringLiteral("1/1")), 7));
  campo(h, QStringLiteral("Emissao"), QRectF(157, 14, 40, 6), QStringLiteral("DATA E HORA DE EMISSÃO"), QStringLiteral("DATA_HORA_EMISSAO"));
  campo(h, QStringLiteral("Chave"), QRectF(91, 20, 106, 6), QStringLiteral("CHAVE DE ACESSO"), QStringLiteral("CHAVE_ACESSO"));
  // Three large centred lines, each 28 high, at y 30, 58 and 86, ending at 114. They mark the page
  // as having no fiscal value and share the area with the fields below, which are placed over the
  // same coordinates.
  const char* const titulos[] = {"ppLabelTitulo1", "ppLabelTitulo2", "ppLabelTitulo3"};
  const char* const textos[] = {"Documento", "sem", "Valor Fiscal"};
  for (int i = 0; i < 3; ++i)
    h.add(fonte(ReportItem::label(QString::fromLatin1(titulos[i]), QRectF(0, 30 + i * 28.0, 197, 28), QString::fromUtf8(textos[i])), 60, true,
                Qt::AlignCenter));
  // The CT-e type, and the service type beside it, are decoded in the SQL without a default, so a
  // code outside the listed ones leaves the box blank. Taker and payment do have one and show
  // 'Outros' or 'OUTROS'.
  campo(h, QStringLiteral("TipoCte"), QRectF(0, 27, 40, 6), QStringLiteral("TIPO DO CT-E"), QStringLiteral("DESCRICAO_TIPO_CTE"));
  campo(h, QStringLiteral("TipoServico"), QRectF(40, 27, 45, 6), QStringLiteral("TIPO DO SERVIÇO"), QStringLiteral("DESCRICAO_TIPO_SERVICO"));
  campo(h, QStringLiteral("Tomador"), QRectF(85, 27, 30, 6), QStringLiteral("TOMADOR DO SERVIÇO"), QStringLiteral("DESCRICAO_TOMADOR"));
  campo(h, QStringLiteral("Pagamento"), QRectF(115, 27, 25, 6), QStringLiteral("FORMA DE PAGAMENTO"), QStringLiteral("DESCRICAO_PAGAMENTO"));
  // Protocol number and authorization date are joined in the SQL with ' - ' between them. A CT-e
  // that has neither still prints that separator alone.
  campo(h, QStringLiteral("Protocolo"), QRectF(140, 27, 57, 6), QStringLiteral("PROTOCOLO DE AUTORIZAÇÃO DE USO"), QStringLiteral("PROTOCOLO"));
  campo(h, QStringLiteral("Cfop"), QRectF(0, 33, 197, 6), QStringLiteral("CFOP - NATUREZA DA PRESTAÇÃO"), QStringLiteral("NATUREZA_OPERACAO"));
  // City and state are joined the same way, so a missing city leaves the dash and the state.
  campo(h, QStringLiteral("Inicio"), QRectF(0, 39, 98.5, 6), QStringLiteral("INÍCIO DA PRESTAÇÃO"), QStringLiteral("INICIO_PRESTACAO"));
  campo(h, QStringLiteral("Fim"), QRectF(98.5, 39, 98.5, 6), QStringLiteral("TÉRMINO DA PRESTAÇÃO"), QStringLiteral("FIM_PRESTACAO"));
  campo(h, QStringLiteral("Remetente"), QRectF(0, 45, 68.5, 6), QStringLiteral("REMETENTE:"), QStringLiteral("REMETENTE_RAZAO_SOCIAL"));
  // The party registries come in through left joins: a CT-e whose sender, recipient, shipper or
  // receiver has no registry row still gets its page, with the names taken from the CT-e itself.
  campo(h, QStringLiteral("RemetenteCnpj"), QRectF(68.5, 45, 30, 6), QStringLiteral("CNPJ/CPF"), QStringLiteral("REM_CNPJ_CPF"));
  campo(h, QStringLiteral("Destinatario"), QRectF(98.5, 45, 68.5, 6), QStringLiteral("DESTINATÁRIO:"), QStringLiteral("DESTINATARIO_RAZAO_SOCIAL"));
  campo(h, QStringLiteral("DestinatarioCnpj"), QRectF(167, 45, 30, 6), QStringLiteral("CNPJ/CPF"), QStringLiteral("DEST_CNPJ_CPF"));
  campo(h, QStringLiteral("Expedidor"), QRectF(0, 51, 68.5, 6), QStringLiteral("EXPEDIDOR:"), QStringLiteral("EXPEDIDOR_RAZAO_SOCIAL"));
  campo(h, QStringLiteral("ExpedidorCnpj"), QRectF(68.5, 51, 30, 6), QStringLiteral("CNPJ/CPF"), QStringLiteral("EXP_CNPJ_CPF"));
  campo(h, QStringLiteral("Recebedor"), QRectF(98.5, 51, 68.5, 6), QStringLiteral("RECEBEDOR:"), QStringLiteral("RECEBEDOR_RAZAO_SOCIAL"));
  campo(h, QStringLiteral("RecebedorCnpj"), QRectF(167, 51, 30, 6), QStringLiteral("CNPJ/CPF"), QStringLiteral("REC_CNPJ_CPF"));
  // The taker block.
  campo(h, QStringLiteral("TomadorNome"), QRectF(0, 57, 80, 6), QStringLiteral("TOMADOR DO SERVIÇO"), QStringLiteral("TOMADOR_RAZAO_SOCIAL"));
  // For taker role 3 this box reads the taker's own registry, as do city, state and CEP, while the
  // name, state registration, phone, street, number and district read the recipient.
  campo(h, QStringLiteral("TomadorCnpj"), QRectF(80, 57, 35, 6), QStringLiteral("CNPJ/CPF"), QStringLiteral("TOMADOR_CNPJ"));
  campo(h, QStringLiteral("TomadorIe"), QRectF(115, 57, 35, 6), QStringLiteral("INSCRIÇÃO ESTADUAL"), QStringLiteral("TOMADOR_IE"));
  campo(h, QStringLiteral("TomadorFone"), QRectF(150, 57, 47, 6), QStringLiteral("FONE"), QStringLiteral("TOMADOR_FONE"));
  campo(h, QStringLiteral("TomadorEndereco"), QRectF(0, 63, 80, 6), QStringLiteral("ENDEREÇO"), QStringLiteral("TOMADOR_LOGRADOURO"));
  campo(h, QStringLiteral("TomadorNumero"), QRectF(80, 63, 15, 6), QStringLiteral("NÚMERO"), QStringLiteral("TOMADOR_NUMERO"));
  campo(h, QStringLiteral("TomadorBairro"), QRectF(95, 63, 40, 6), QStringLiteral("BAIRRO"), QStringLiteral("TOMADOR_BAIRRO"));
  campo(h, QStringLiteral("TomadorMunicipio"), QRectF(135, 63, 37, 6), QStringLiteral("MUNICÍPIO"), QStringLiteral("TOMADOR_MUNICIPIO"));
  campo(h, QStringLiteral("TomadorUf"), QRectF(172, 63, 8, 6), QStringLiteral("UF"), QStringLiteral("TOMADOR_UF"));
  campo(h, QStringLiteral("TomadorCep"), QRectF(180, 63, 17, 6), QStringLiteral("CEP"), QStringLiteral("TOMADOR_CEP"));
  campo(h, QStringLiteral("Produto"), QRectF(0, 69, 80, 6), QStringLiteral("PRODUTO PREDOMINANTE"), QStringLiteral("PRODUTO_PREDOMINANTE"));
  campo(h, QStringLiteral("ValorCarga"), QRectF(80, 69, 40, 6), QStringLiteral("VALOR TOTAL DA MERCADORIA"), QStringLiteral("VALOR_TOTAL_CARGA"),
        kValor, Qt::AlignRight | Qt::AlignVCenter);
  // Q_CARGA arrives as text already formatted in the SQL, with four decimals and a comma: 1234.5
  // becomes "1234,5000". That is why the format argument is empty and only the alignment treats it
  // as a number. It and TIPO MEDIDA are blank for CT-e of types 1 and 2, because the cargo is
  // joined only for types 0 and 3, a null type counting as 0.
  campo(h, QStringLiteral("QCarga"), QRectF(120, 69, 50, 6), QStringLiteral("QUANTIDADE"), QStringLiteral("Q_CARGA"), QString(),
        Qt::AlignRight | Qt::AlignVCenter);
  campo(h, QStringLiteral("Tpmed"), QRectF(170, 69, 27, 6), QStringLiteral("TIPO MEDIDA"), QStringLiteral("TPMED"));
  // The insurance row used is the one with the lowest ID_CTE_SEGURO. A CT-e without insurance
  // keeps its page and leaves these four boxes empty.
  campo(h, QStringLiteral("Seguradora"), QRectF(0, 75, 60, 6), QStringLiteral("NOME DA SEGURADORA"), QStringLiteral("NOME_SEGURADORA"));
  campo(h, QStringLiteral("Responsavel"), QRectF(60, 75, 40, 6), QStringLiteral("RESPONSÁVEL"), QStringLiteral("RESPONSAVEL_SEGURO"));
  campo(h, QStringLiteral("Apolice"), QRectF(100, 75, 48, 6), QStringLiteral("NÚMERO DA APÓLICE"), QStringLiteral("NUMERO_APOLICE"));
  campo(h, QStringLiteral("Averbacao"), QRectF(148, 75, 49, 6), QStringLiteral("NÚMERO DA AVERBAÇÃO"), QStringLiteral("NUMERO_AVERBACAO"));
  // Placed just under the last row of boxes, which ends at y 81. Its query is opened by the header
  // callback below, before this band prints.
  h.add(ReportItem::sub(QStringLiteral("ppSubReportServico"), QRectF(0, 82, 100, 0), servicos));
  // ppHeaderBand1BeforePrint: the CT-e's documents and components, the sheet counter.
  h.beforePrint = [this](zorda::printing::ReportBand& b) {
    // The key travels as a double, in the read and in the parameters. Whole numbers are exact in
    // that type up to 2^53.
    const double cte = Q_DacteConferencia->fieldByName(QStringLiteral("ID_CTE")).asFloat();
    for (zorda::data::Query* q : {Q_DocDacte.get(), Q_ServicoDacte.get()}) {
      // Closing first makes the query run again with the new key. It is needed even when the CT-e
      // repeats for a second driver, because the previous page has already read these rows to the
      // end.
      q->close();
      q->paramByName(QStringLiteral("ID_CTE")).setAsFloat(cte);
      q->open();
    }
    ++contadorFolhaDacte;
    // Only the part after the slash changes: when the counter reaches 3, the label shows "1/3".
    b.item(QStringLiteral("ppLabelPagina"))->text = QStringLiteral("1/") + QString::number(contadorFolhaDacte);
  };

  // The taxes and the documents.
  auto& d = r->detail;
  d.name = manual ? QStringLiteral("ppDetailBand15") : QStringLiteral("ppDetailBand4");
  // These two totals take only the right half, from x 100, beside the 100 units of width given to
  // the components block in the header.
  campo(d, QStringLiteral("PrestTotal"), QRectF(100, 0, 48.5, 6), QStringLiteral("VALOR TOTAL DO SERVIÇO"),
        QStringLiteral("VALOR_PREST_SERVICO_TOTAL"), kValor, Qt::AlignRight | Qt::AlignVCenter);
  campo(d, QStringLiteral("PrestReceber"), QRectF(148.5, 0, 48.5, 6), QStringLiteral("VALOR A RECEBER"),
        QStringLiteral("VALOR_PRESTACAO_SERV_RECEBER"), kValor, Qt::AlignRight | Qt::AlignVCenter);
  d.add(fonte(ReportItem::label(QStringLiteral("ppLabelImposto"), QRectF(0, 7, 100, 3.5), QStringLiteral("INFORMAÇÕES RELATIVAS AO IMPOSTO")), 6,
              true));
  // The text is the CST in brackets and its description. The lookup accepts the code as stored or
  // with a leading zero, so '40' matches '40' or '040'. MIN keeps the result to one row when both
  // exist; without it Oracle would raise an error for a subquery returning several rows.
  campo(d, QStringLiteral("Cst"), QRectF(0, 10.5, 57, 6), QStringLiteral("SITUAÇÃO TRIBUTÁRIA"), QStringLiteral("SITUACAO_TRIBUTARIA"));
  // The CST box and the five amounts fill the row exactly: 57 + 5 * 28 = 197.
  campo(d, QStringLiteral("BaseIcms"), QRectF(57, 10.5, 28, 6), QStringLiteral("BASE DE CÁLCULO"), QStringLiteral("ICMS_BASE_CALCULO"), kValor,
        Qt::AlignRight | Qt::AlignVCenter);
  campo(d, QStringLiteral("AliqIcms"), QRectF(85, 10.5, 28, 6), QStringLiteral("ALÍQ. ICMS"), QStringLiteral("ICMS_ALIQUOTA"), kValor,
        Qt::AlignRight | Qt::AlignVCenter);
  campo(d, QStringLiteral("ValorIcms"), QRectF(113, 10.5, 28, 6), QStringLiteral("VALOR ICMS"), QStringLiteral("ICMS_VALOR"), kValor,
        Qt::AlignRight | Qt::AlignVCenter);
  campo(d, QStringLiteral("ReducaoIcms"), QRectF(141, 10.5, 28, 6), QStringLiteral("% RED. BC ICMS"), QStringLiteral("ICMS_ALIQUOTA_REDUCAO"),
        kValor, Qt::AlignRight | Qt::AlignVCenter);
  // The query returns a constant 0 for this column, so the box shows 0.00 for every CT-e.
  campo(d, QStringLiteral("IcmsSt"), QRectF(169, 10.5, 28, 6), QStringLiteral("ICMS ST"), QStringLiteral("VALOR_ICMS_ST"), kValor,
        Qt::AlignRight | Qt::AlignVCenter);
  d.add(fonte(ReportItem::label(QStringLiteral("ppLabelDocumentos"), QRectF(0, 17.5, 150, 3.5),
                                QStringLiteral("DOCUMENTOS ORIGINÁRIOS")),
              6, true));
  // The fixed part ends at 21, where the heading of the documents ends (17.5 + 3.5) and their
  // subreport begins. The three numbers have to move together.
  d.height = 21;
  d.add(ReportItem::sub(QStringLiteral("ppSubReportDocumentos"), QRectF(0, 21, 197, 0), documentos));
  // ppDetailBand4BeforePrint: the CT-e's vehicles.
  d.beforePrint = [this](zorda::printing::ReportBand&) {
    Q_DacteTransportador->close();
    Q_DacteTransportador->paramByName(QStringLiteral("ID_CTE")).setAsFloat(
        Q_DacteConferencia->fieldByName(QStringLiteral("ID_CTE")).asFloat());
    Q_DacteTransportador->open();
  };

  // Observations and the road modal with the driver and the vehicles.
  auto& f = g.footer;
  f.name = manual ? QStringLiteral("ppGroupFooterRCT") : QStringLiteral("ppGroupFooterDacte");
  campo(f, QStringLiteral("Observacoes"), QRectF(0, 1, 197, 10), QStringLiteral("OBSERVAÇÕES"), QStringLiteral("OBSERVACOES_GERAIS"));
  campo(f, QStringLiteral("Rntrc"), QRectF(0, 11, 40, 6), QStringLiteral("RNTRC DA EMPRESA"), QStringLiteral("RNTRC"));
  // Only a stored 0 prints 'NÃO'; any other value, null included, takes the DECODE default and
  // prints 'SIM'.
  campo(f, QStringLiteral("Lotacao"), QRectF(40, 11, 20, 6), QStringLiteral("LOTAÇÃO"), QStringLiteral("MRODO_LOTACAO"));
  campo(f, QStringLiteral("PrevisaoEntrega"), QRectF(60, 11, 45, 6), QStringLiteral("DATA PREVISTA DE ENTREGA"),
        QStringLiteral("DATA_PREVISTA_ENTREGA"));
  campo(f, QStringLiteral("Ciot"), QRectF(105, 11, 92, 6), QStringLiteral("CIOT"), QStringLiteral("CIOT"));
  // Supplier, receipt and payer come from the toll voucher with the lowest ID_CTE_VALE_PEDAGIO.
  // Further vouchers of the CT-e are not printed, and without any the three boxes stay empty.
  campo(f, QStringLiteral("CnpjFornecedor"), QRectF(0, 17, 65, 6), QStringLiteral("CNPJ FORNECEDOR"), QStringLiteral("CNPJ_FORNECEDOR"));
  campo(f, QStringLiteral("Comprovante"), QRectF(65, 17, 65, 6), QStringLiteral("NÚMERO COMPROVANTE"), QStringLiteral("NUMERO_COMPROVANTE"));
  campo(f, QStringLiteral("CnpjResponsavel"), QRectF(130, 17, 67, 6), QStringLiteral("CNPJ RESPONSÁVEL"), QStringLiteral("CNPJ_RESPONSAVEL"));
  // Name and CPF are what tells apart the pages of a CT-e with several drivers; the other columns
  // of the main query repeat, apart from FOLHA.
  campo(f, QStringLiteral("Motorista"), QRectF(0, 23, 130, 6), QStringLiteral("NOME DO MOTORISTA"), QStringLiteral("MOTORISTA_NOME"));
  campo(f, QStringLiteral("CpfMotorista"), QRectF(130, 23, 67, 6), QStringLiteral("CPF DO MOTORISTA"), QStringLiteral("MOTORISTA_CPF"));
  // The last row of boxes ends at 29, and the vehicles start at 30, the height set here.
  f.height = 30;
  f.add(ReportItem::sub(QStringLiteral("ppSubReportVeiculos"), QRectF(0, 30, 120, 0), veiculos));
  // Appending copies g as it stands, so this has to come after the last change to the header and
  // the footer. Later changes through h, f or g would not reach the report.
  r->groups.append(g);

  // The logo once per screen.
  r->beforePrint = [this, rel, manual] {
    // A reference, so that setting it below changes the member and lasts between previews.
    bool& carregado = manual ? logoRCT_ : logoDacte_;
    ReportItem* logo = rel->groups[0].header.item(manual ? QStringLiteral("ppImage4") : QStringLiteral("ppImageDacte"));
    // A hidden logo leaves the flag unset, so it is still loaded if the item is visible at a later
    // print.
    if (!logo || !logo->visible || carregado)
      return;
    // Set before the load and not after it: a failed load counts as done and is not tried again at
    // each preview.
    carregado = true;
    try {
      // A std::exception raised here is swallowed, so a missing logo does not stop the conference.
      // The picture stays empty and the rest prints.
      logo->image = zorda::framework::CarregaLogotipo();
    } catch (const std::exception&) {
    }
  };
  return r;
}

// Opens the main query for the chosen mode and previews the matching layout. The CT-e numbers must
// already be in ZORDA.CLAUSULA_IN, under key 5 for manual 0 or key 25 otherwise, since this method
// only reads them.
void TF_eDoc::exibirDacteConferencia(int manual) {
  montarDacteConferencia();
  Q_DacteConferencia->close();
  // The SQL tests only whether the value is 0, and so does the choice of layout at the end. Any
  // non-zero value therefore selects both key 25 and ppRCT.
  Q_DacteConferencia->paramByName(QStringLiteral("MANUAL")).setAsFloat(manual);
  Q_DacteConferencia->open();
  // With no rows, either because the list is empty or because no listed CT-e has a driver, nothing
  // is shown and no message is given. Leaving here, before the buttons are disabled, means there
  // is nothing to restore.
  if (Q_DacteConferencia->isEmpty())
    return;
  // The formats are applied after every opening. Each name is looked up with findField and tested,
  // so a column dropped from the query is skipped.
  for (const char* campo : {"ICMS_BASE_CALCULO", "ICMS_ALIQUOTA", "ICMS_ALIQUOTA_REDUCAO", "ICMS_VALOR", "VALOR_TOTAL_CARGA",
                            "VALOR_PRESTACAO_SERV_RECEBER", "VALOR_PREST_SERVICO_TOTAL"})
    if (auto* f = Q_DacteConferencia->findField(QString::fromLatin1(campo)))
      f->setDisplayFormat(QStringLiteral("#,0.00"));
  habilitarBotoes(false, false);
  // Calls habilitarBotoes(true, false) from its destructor, so the buttons are restored when
  // preview() returns and also when it throws. Any return added after this point is covered too.
  struct Volta {
    TF_eDoc* f;
    ~Volta() { f->habilitarBotoes(true, false); }
  } volta{this};
  (manual == 0 ? DacteConferencia : ppRCT)->preview();
}

}  // namespace zorda::edoc
