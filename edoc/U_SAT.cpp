// CF-e SAT: the device side of a coupon (parameters, TX2, send, consult, cancel, print, the coupon row).
#include "edoc/U_SAT.h"

#include "framework/LibrarySettings.h"
#include "framework/U_ZORDA.h"
#include "framework/globallib/Sistema.h"
#include "framework/globallib/TextosGlobais.h"

#include <QUrl>

namespace zorda::edoc {

// Takes a coupon from database rows to an issued CF-e and back. Constructing a TSAT comes first:
// it creates the shared F_SAT if there is none, loads the point of sale's settings and aims the
// HTTP client at that address. enviarCFESat then runs the chain: three tag queries become TX2
// lines, the text is posted and stored on the coupon, the answer is parsed, ConsultarCFeSAT
// updates the coupon row and ImprimirCFE prints. What the answers carry stays in the TSAT fields
// behind the getters. Failures leave as exceptions, except a refused cancellation, which is
// returned as a result.
TF_SAT* F_SAT = nullptr;

namespace {

// An unset variable and an empty one are treated alike: both fall through to the library settings,
// whose key uses the lower-cased name. Trimming is done last, so a stray space or line end from
// either source does not end up in the cookie.
QString segredoSAT(const char* nome) {
  QString v = qEnvironmentVariable((QByteArray("ZORDA_EDOC_SAT_") + nome).constData());
  if (v.isEmpty())
    v = zorda::framework::LibrarySettings::secret(QStringLiteral("edoc/sat_") + QString::fromLatin1(nome).toLower());
  return v.trimmed();
}

// The query comes back with its text set but not run: the caller binds the parameters and then
// calls open or execSql. The caller owns it, so the cursor lives as long as the local pointer.
std::unique_ptr<zorda::data::Query> queryPDV(const QString& sql) {
  auto q = std::make_unique<zorda::data::Query>(&conexaoPDV());
  q->sql().setText(sql);
  return q;
}

// Yields at most the one row of the coupon. Customer, CEP, city and rural property are left joins,
// so a gap there gives null columns and the constructor can name what is missing; a missing PDV or
// PARAMETROS row gives no row at all. When the coupon has a rural property, its address replaces
// the customer's. INFORMADO_CLIENTE is 0 just for the all-zero CPF; a null CPF falls to the ELSE
// and counts as 1.
QString parametrosCupomSAT() {
  return QStringLiteral(
      "SELECT V.SEQUENCIAL_PDV, V.SAT_PORTA, V.SAT_IP, V.SAT_SERIE, V.NFCE_IMPRESSORA, V.FORMA_IMPRESSAO, V.SAT_VERSAO, V.SAT_SIGN_AC,"
      "       P.SAT_DELIMITADOR, P.CNPJ_SOFTWARE_HOUSE, PE.SAT_ID_MODELO_DOCUMENTO,"
      "       C.NUMERO_CUPOM, C.CHAVE_ACESSO, C.SITUACAO, C.CRIACAO_USER, C.TIPO_EMISSAO_NFCE,"
      "       CASE WHEN C.CPF = '00000000000' THEN 0 ELSE 1 END AS INFORMADO_CLIENTE,"
      "       NVL2(PR.ID_PROPRIEDADE_RURAL, PR.ENDERECO, CL.ENDERECO) AS CLI_END,"
      "       NVL2(PR.ID_PROPRIEDADE_RURAL, PR.BAIRRO, CL.BAIRRO) AS CLI_BAIRRO,"
      "       INITCAP(TRIM(NVL2(PR.ID_PROPRIEDADE_RURAL, PCI.NOME, CCI.NOME))) AS CLI_MUNI,"
      "       NVL2(PR.ID_PROPRIEDADE_RURAL, PCI.UF, CCI.UF) AS CLI_UF"
      "  FROM ZORDA_PDV.CUPOM C"
      "  JOIN ZORDA_PDV.PDV V ON V.SEQUENCIAL_PDV = C.SEQUENCIAL_PDV"
      "  JOIN ZORDA_PDV.PARAMETROS P ON P.CODIGO_EMPRESA = C.CODIGO_EMPRESA"
      "  LEFT JOIN ZORDA_PDV.PARAMETRO_EMPRESA PE ON PE.CODIGO_EMPRESA = C.CODIGO_EMPRESA"
      "  LEFT JOIN ZORDA_PDV.CLIENTE CL ON CL.SEQUENCIAL_CLIENTE = C.SEQUENCIAL_CLIENTE"
      "  LEFT JOIN ZORDA_PDV.CEP CC ON CC.CEP = CL.CEP"
      "  LEFT JOIN ZORDA_PDV.CIDADE CCI ON CCI.CODIGO_CIDADE = CC.CODIGO_CIDADE"
      "  LEFT JOIN ZORDA_PDV.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = C.ID_PROPRIEDADE_RURAL"
      "  LEFT JOIN ZORDA_PDV.CEP PC ON PC.CEP = PR.CEP"
      "  LEFT JOIN ZORDA_PDV.CIDADE PCI ON PCI.CODIGO_CIDADE = PC.CODIGO_CIDADE"
      " WHERE C.ID_CUPOM = :P_ID_CUPOM");
}

// The quoted aliases are written out as the TX2 field names, so their case and order matter, and
// FIM has to stay last. NULL and ' ' differ: GerarTags drops a null column but writes a blank one
// as a name with an empty value. For a customer with an 11-digit CPF and no rural property,
// CNPJ_E02 goes out empty and CPF_E03 filled; with 14 digits CNPJ_E02 is filled and CPF_E03 left
// out. The address fields are withheld when the CPF is all zeros.
QString tagsSAT() {
  return QStringLiteral(
      "SELECT TRIM(V.SAT_VERSAO) AS \"versaoDadosEnt_A03\","
      "       CASE WHEN P.IDENTIFICACAO_AMBIENTE_NFCE = 2 THEN '22222222222222' ELSE P.CNPJ_SOFTWARE_HOUSE END AS \"CNPJ_B11\","
      "       TRIM(V.SAT_SIGN_AC) AS \"signAC_B12\","
      "       LPAD(TO_CHAR(V.SEQUENCIAL_PDV), 3, '0') AS \"numeroCaixa_B14\","
      "       CASE WHEN P.IDENTIFICACAO_AMBIENTE_NFCE = 2 THEN '11111111111111' ELSE LPAD(ZORDA_PDV.SO_NUMERO(E.CGC), 14, '0') END AS \"CNPJ_C02\","
      "       CASE WHEN P.IDENTIFICACAO_AMBIENTE_NFCE = 2 THEN '111111111111' ELSE NVL(ZORDA_PDV.SO_NUMERO(E.INSCRICAO_ESTADUAL), ' ') END AS \"IE_C12\","
      "       ' ' AS \"IM_C13\", ' ' AS \"cRegTribISSQN_C15\", 'N' AS \"indRatISSQN_C16\","
      "       CASE WHEN PR.CNPJ IS NULL THEN"
      "              CASE WHEN LENGTH(C.CPF) = 14 AND C.CPF <> '00000000000' AND NVL(CCI.UF, ' ') <> 'EX' THEN C.CPF ELSE ' ' END"
      "            WHEN C.CPF IS NULL THEN NULL ELSE ZORDA_PDV.SO_NUMERO(PR.CNPJ) END AS \"CNPJ_E02\","
      "       CASE WHEN PR.CNPJ IS NULL AND LENGTH(C.CPF) < 14 AND C.CPF <> '00000000000' AND NVL(CCI.UF, ' ') <> 'EX' THEN C.CPF END AS \"CPF_E03\","
      "       CL.RAZAO_SOCIAL AS \"XNOME_E04\","
      "       CASE WHEN NVL(C.CPF, ' ') <> '00000000000' THEN TRIM(NVL2(PR.ID_PROPRIEDADE_RURAL, PR.ENDERECO, CL.ENDERECO)) END AS \"xLgr_G02\","
      "       CASE WHEN NVL(C.CPF, ' ') <> '00000000000' THEN NVL(TRIM(NVL2(PR.ID_PROPRIEDADE_RURAL, PR.NUMERO, CL.NUMERO)), 'S/N') END AS \"nro_G03\","
      "       NULL AS \"xCpl_G04\","
      "       CASE WHEN NVL(C.CPF, ' ') <> '00000000000' THEN NVL2(PR.ID_PROPRIEDADE_RURAL, PR.BAIRRO, CL.BAIRRO) END AS \"xBairro_G05\","
      "       CASE WHEN NVL(C.CPF, ' ') <> '00000000000' THEN INITCAP(TRIM(NVL2(PR.ID_PROPRIEDADE_RURAL, PCI.NOME, CCI.NOME))) END AS \"xMun_G06\","
      "       CASE WHEN NVL(C.CPF, ' ') <> '00000000000' THEN NVL2(PR.ID_PROPRIEDADE_RURAL, PCI.UF, CCI.UF) END AS \"UF_G07\","
      "       (SELECT CASE WHEN SUM(I.VALOR_APROXIMADO_TRIBUTOS) > 0 THEN ZORDA_PDV.FORMAT_VALOR_NFCE(SUM(I.VALOR_APROXIMADO_TRIBUTOS), 2)"
      "                    ELSE ZORDA_PDV.FORMAT_VALOR_NFCE(SUM(I.VALOR_TOTAL_TRIBUTOS), 2) END"
      "          FROM ZORDA_PDV.CUPOM_ITEM I WHERE I.ID_CUPOM = C.ID_CUPOM) AS \"vCFeLei12741_W22\","
      "       '#FIM TAGS#' AS FIM"
      "  FROM ZORDA_PDV.CUPOM C"
      "  JOIN ZORDA_PDV.PDV V ON V.SEQUENCIAL_PDV = C.SEQUENCIAL_PDV"
      "  JOIN ZORDA_PDV.PARAMETROS P ON P.CODIGO_EMPRESA = C.CODIGO_EMPRESA"
      "  JOIN ZORDA_PDV.EMPRESA E ON E.CODIGO_EMPRESA = C.CODIGO_EMPRESA"
      "  LEFT JOIN ZORDA_PDV.CLIENTE CL ON CL.SEQUENCIAL_CLIENTE = C.SEQUENCIAL_CLIENTE"
      "  LEFT JOIN ZORDA_PDV.CEP CC ON CC.CEP = CL.CEP"
      "  LEFT JOIN ZORDA_PDV.CIDADE CCI ON CCI.CODIGO_CIDADE = CC.CODIGO_CIDADE"
      "  LEFT JOIN ZORDA_PDV.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = C.ID_PROPRIEDADE_RURAL"
      "  LEFT JOIN ZORDA_PDV.CEP PC ON PC.CEP = PR.CEP"
      "  LEFT JOIN ZORDA_PDV.CIDADE PCI ON PCI.CODIGO_CIDADE = PC.CODIGO_CIDADE"
      " WHERE C.ID_CUPOM = :P_ID_CUPOM");
}

// One row per coupon item, again with the TX2 names as aliases. The ICMS columns depend on the two
// code lists below, and a CASE with no match gives null, which makes GerarTags leave the field
// out.
QString tagsSatItem() {
  // Codes for which the origin is sent, placed at %1. A code outside the list produces no ICMS
  // field unless another CASE names it.
  const QString origem = QStringLiteral(
      "('000','010','020','030','040','041','050','051','060','070','090','100','101','102','110','120','130','140','141','150',"
      "'151','160','170','190','200','201','202','210','220','230','240','241','250','251','260','270','290','500','900')");
  // The codes that also carry a rate, placed at %2. For example '020' gives CST_N07 = 20 together
  // with pICMS_N08, while '040' gives CST_N07 = 40 and no rate line.
  const QString aliquota = QStringLiteral(
      "('000','010','020','051','070','090','100','110','120','151','170','190','200','210','220','251','270','290','900')");
  // nItem_H02 counts the items up to the current SEQUENCIAL_INS, so gaps vanish: sequences 3, 7
  // and 8 become items 1, 2 and 3, in the same order as the ORDER BY. PIS and COFINS rates are
  // divided by 100 and formatted with four decimals, so 1.65 is sent as 0.0165. CST 03 switches to
  // the quantity fields, and 04, 06, 07, 08 and 09 send the CST without base or rate.
  return QStringLiteral(
             "SELECT (SELECT COUNT(*) FROM ZORDA_PDV.CUPOM_ITEM I2 WHERE I2.ID_CUPOM = I.ID_CUPOM AND I2.SEQUENCIAL_INS <= I.SEQUENCIAL_INS) AS \"nItem_H02\","
             "       TO_CHAR(PR.CODIGO_PRODUTO) AS \"cProd_I02\", NULL AS \"cEAN_I03\", PR.DESCRICAO AS \"xProd_I04\","
             "       CASE WHEN TRIM(CF.CODIGO_NCM) = '99' THEN '99' ELSE LPAD(REPLACE(CF.CODIGO_NCM, '.', ''), 8, '0') END AS \"NCM_I05\","
             "       LPAD(TRIM(REPLACE(CF.CODIGO_CEST, '.', '')), 7, '0') AS \"CEST_I05C\","
             "       I.CODIGO_NATUREZA_OPERACAO AS \"CFOP_I06\", PR.CODIGO_UNIDADE_MEDIDA AS \"uCom_I07\","
             "       ZORDA_PDV.FORMAT_VALOR_NFCE(I.QUANTIDADE, 4) AS \"qCom_I08\","
             "       ZORDA_PDV.FORMAT_VALOR_NFCE(I.VALOR_UNITARIO, 2) AS \"vUnCom_I09\","
             "       'A' AS \"indRegra_I11\","
             "       CASE WHEN NOT (I.VALOR_DESCONTO = 0 AND I.VALOR_DESCONTO_VENDA = 0)"
             "            THEN ZORDA_PDV.FORMAT_VALOR_NFCE(I.VALOR_DESCONTO + I.VALOR_DESCONTO_VENDA, 2) END AS \"vDesc_I12\","
             "       CASE WHEN NOT (I.VALOR_ACRESCIMO = 0 AND I.VALOR_ACRESCIMO_VENDA = 0)"
             "            THEN ZORDA_PDV.FORMAT_VALOR_NFCE(I.VALOR_ACRESCIMO + I.VALOR_ACRESCIMO_VENDA, 2) END AS \"vOutro_I13\","
             "       ZORDA_PDV.FORMAT_VALOR_NFCE(CASE WHEN I.VALOR_APROXIMADO_TRIBUTOS > 0 THEN I.VALOR_APROXIMADO_TRIBUTOS"
             "                                        ELSE I.VALOR_TOTAL_TRIBUTOS END, 2) AS \"VITEM12741_M02\","
             "       CASE WHEN I.ICMS_CST IN %1 THEN CASE WHEN I.ORIGEM = 9 THEN '0' ELSE TO_CHAR(I.ORIGEM) END END AS \"Orig_N06\","
             "       CASE WHEN I.ICMS_CST IN %1 AND I.ICMS_CST NOT IN ('101','102','201','202','500','900') THEN SUBSTR(I.ICMS_CST, 2, 2) END AS \"CST_N07\","
             "       CASE WHEN I.ICMS_CST IN %2 THEN ZORDA_PDV.FORMAT_VALOR_NFCE(I.ICMS_ALIQUOTA, 2) END AS \"pICMS_N08\","
             "       CASE WHEN I.ICMS_CST IN ('101','102','201','202','500','900') THEN SUBSTR(I.ICMS_CST, 2, 2) END AS \"CSOSN_N10\","
             "       I.PIS_CST AS \"CST_Q07\","
             "       CASE WHEN I.PIS_CST NOT IN ('03','04','06','07','08','09') THEN ZORDA_PDV.FORMAT_VALOR_NFCE(I.PIS_BASE_CALCULO, 2) END AS \"vBC_Q08\","
             "       CASE WHEN I.PIS_CST NOT IN ('03','04','06','07','08','09') THEN ZORDA_PDV.FORMAT_VALOR_NFCE(I.PIS_ALIQUOTA / 100, 4) END AS \"pPIS_Q09\","
             "       CASE WHEN I.PIS_CST = '03' THEN TO_CHAR(I.QUANTIDADE) END AS \"qBCProd_Q11\","
             "       CASE WHEN I.PIS_CST = '03' THEN ZORDA_PDV.FORMAT_VALOR_NFCE(I.PIS_VALOR, 2) END AS \"vAliqProd_Q12\","
             "       I.COFINS_CST AS \"CST_S07\","
             "       CASE WHEN I.COFINS_CST NOT IN ('03','04','06','07','08','09') THEN ZORDA_PDV.FORMAT_VALOR_NFCE(I.COFINS_BASE_CALCULO, 2) END AS \"vBC_S08\","
             "       CASE WHEN I.COFINS_CST NOT IN ('03','04','06','07','08','09') THEN ZORDA_PDV.FORMAT_VALOR_NFCE(I.COFINS_ALIQUOTA / 100, 4) END AS \"pCOFINS_S09\","
             "       CASE WHEN I.COFINS_CST = '03' THEN ZORDA_PDV.FORMAT_VALOR_NFCE(I.QUANTIDADE, 2) END AS \"qBCProd_S11\","
             "       CASE WHEN I.COFINS_CST = '03' THEN ZORDA_PDV.FORMAT_VALOR_NFCE(I.COFINS_VALOR, 2) END AS \"vAliqProd_S12\","
             "       '#FIM TAGS#' AS FIM"
             "  FROM ZORDA_PDV.CUPOM_ITEM I"
             "  JOIN ZORDA_PDV.PRODUTO PR ON PR.CODIGO_PRODUTO = I.CODIGO_PRODUTO"
             "  LEFT JOIN ZORDA_PDV.CLASSIFICACAO_FISCAL CF ON CF.CODIGO_CLASSIFICACAO = PR.CODIGO_CLASSIFICACAO"
             " WHERE I.ID_CUPOM = :P_ID_CUPOM"
             " ORDER BY I.SEQUENCIAL_INS")
      .arg(origem, aliquota);
}

// Joins three groups of receipts, sorted by ORDEM. First come non-cash TEF receipts that have a
// CRT operation and no CNC; then manual non-cash ones, a null ORIGEM counting as 'M'; last, manual
// receipts with code '01'. For these the change is added back, because the field reports what was
// handed over: a stored 50 with 10 of change is sent as 60.
QString tagsRecebCupom() {
  return QStringLiteral(
      "SELECT X.CMP AS \"cMP_WA03\", X.VMP AS \"vMP_WA04\", NULL AS \"cAdmC_WA05\", '#FIM TAGS#' AS FIM FROM ("
      " SELECT 1 AS ORDEM, R.ID_CUPOM_RECEBIMENTO, F.CODIGO_FORMA_PGTO_SEFAZ AS CMP, ZORDA_PDV.FORMAT_VALOR_NFCE(R.VALOR, 2) AS VMP"
      "   FROM ZORDA_PDV.CUPOM_RECEBIMENTO R JOIN ZORDA_PDV.FORMA_PAGAMENTO F ON F.CODIGO_FORMA_PAGAMENTO = R.CODIGO_FORMA_PAGAMENTO"
      "  WHERE R.ID_CUPOM = :P_ID_CUPOM AND R.ORIGEM = 'T' AND NVL(F.CODIGO_FORMA_PGTO_SEFAZ, ' ') <> '01'"
      "    AND EXISTS (SELECT 1 FROM ZORDA_PDV.TEF_OPERACAO T WHERE T.ID_CUPOM_RECEBIMENTO = R.ID_CUPOM_RECEBIMENTO AND T.TEF_TIPO = 'CRT')"
      "    AND NOT EXISTS (SELECT 1 FROM ZORDA_PDV.TEF_OPERACAO T WHERE T.ID_CUPOM_RECEBIMENTO = R.ID_CUPOM_RECEBIMENTO AND T.TEF_TIPO = 'CNC')"
      " UNION ALL"
      " SELECT 2, R.ID_CUPOM_RECEBIMENTO, F.CODIGO_FORMA_PGTO_SEFAZ, ZORDA_PDV.FORMAT_VALOR_NFCE(R.VALOR, 2)"
      "   FROM ZORDA_PDV.CUPOM_RECEBIMENTO R JOIN ZORDA_PDV.FORMA_PAGAMENTO F ON F.CODIGO_FORMA_PAGAMENTO = R.CODIGO_FORMA_PAGAMENTO"
      "  WHERE R.ID_CUPOM = :P_ID_CUPOM AND NVL(R.ORIGEM, 'M') = 'M' AND NVL(F.CODIGO_FORMA_PGTO_SEFAZ, ' ') <> '01'"
      " UNION ALL"
      " SELECT 3, R.ID_CUPOM_RECEBIMENTO, F.CODIGO_FORMA_PGTO_SEFAZ, ZORDA_PDV.FORMAT_VALOR_NFCE(R.VALOR + NVL(C.VALOR_TROCO, 0), 2)"
      "   FROM ZORDA_PDV.CUPOM_RECEBIMENTO R JOIN ZORDA_PDV.FORMA_PAGAMENTO F ON F.CODIGO_FORMA_PAGAMENTO = R.CODIGO_FORMA_PAGAMENTO"
      "   JOIN ZORDA_PDV.CUPOM C ON C.ID_CUPOM = R.ID_CUPOM"
      "  WHERE R.ID_CUPOM = :P_ID_CUPOM AND NVL(R.ORIGEM, 'M') = 'M' AND F.CODIGO_FORMA_PGTO_SEFAZ = '01') X"
      " ORDER BY X.ORDEM, X.ID_CUPOM_RECEBIMENTO");
}

}  // namespace

// ---------------------------------------------------------------- the holder

TF_SAT::TF_SAT() = default;

// The namespace qualification is required: an unqualified call would find this member first and
// recurse without end.
QString TF_SAT::ReplaceCaracteres(const QString& value) { return zorda::edoc::ReplaceCaracteres(value); }

// The two strings are paired by position, so a character added to one needs its counterpart at the
// same index in the other. "Pão nº 3" becomes "Pao n. 3". Characters that are not listed, such as
// ñ, pass unchanged, and the length of the text stays the same.
QString ReplaceCaracteres(const QString& value) {
  static const QString de = QStringLiteral("áçéíóúàèìòùâêîôûãõëüÁÇÉÍÓÚÀÈÌÒÙÂÊÎÔÛÃÕËÜºª");
  static const QString para = QStringLiteral("aceiouaeiouaeiouaoeuACEIOUAEIOUAEIOUAOEU..");
  QString out = value;
  for (QChar& c : out) {
    const int i = int(de.indexOf(c));
    if (i >= 0)
      c = para.at(i);
  }
  return out;
}

// Works on the current row and does not move the cursor, so the caller positions the query and
// calls once per row. Lines are appended, which lets one list collect header, items and payments.
void TF_SAT::GerarTags(QStringList& arquivo, const zorda::data::DataSet& Q_Tags) {
  for (int i = 0; i < Q_Tags.fieldCount(); ++i) {
    const zorda::data::Field& f = Q_Tags.field(i);
    // Columns placed after FIM are not sent, so a new tag belongs before it in the SELECT.
    if (f.fieldName().toUpper() == u"FIM")
      break;
    // A null means the field is absent from the TX2, which is how the CASE expressions without
    // ELSE switch fields off.
    if (f.isNull())
      continue;
    arquivo.append(f.fieldName() + u'=' + zorda::framework::TextoEmLinha(ReplaceCaracteres(f.asString())).trimmed());
  }
}

// ---------------------------------------------------------------- TSAT

void TSAT::criarForm() {
  // A holder left by an earlier TSAT is reused; configurarCliente then overwrites its address and
  // cookies.
  if (!F_SAT)
    F_SAT = new TF_SAT();
}

// Runs after the address fields are loaded. The client is shared, so its address and cookies are
// those of the TSAT configured last. The secrets are read again at each configuration, so a
// changed setting applies from the next TSAT on.
void TSAT::configurarCliente() {
  F_SAT->IdHTTP1.setServerUrl(QStringLiteral("http://") + FIpSat + u':' + FPortaSat);
  F_SAT->IdHTTP1.setCookieLine(segredoSAT("CNPJ"), segredoSAT("GRUPO"), segredoSAT("USUARIO"), segredoSAT("SENHA"));
}

// Loads the settings, checks them and configures the client last, so an incomplete setup stops
// before any request can be made. If a check throws, the destructor does not run and the F_SAT
// made by criarForm stays for the next TSAT.
TSAT::TSAT(double id_cupom, TTipoConexao tipoConexao) {
  criarForm();
  std::unique_ptr<zorda::data::Query> q;
  // Just this lookup follows the connection type; the later queries and updates of the class use
  // the PDV connection. The tables carry their schema prefix, so the same text serves both.
  if (tipoConexao == TTipoConexao::tcBDE)
    q = zorda::framework::novaQuery(parametrosCupomSAT());
  else
    q = queryPDV(parametrosCupomSAT());
  q->paramByName(QStringLiteral("P_ID_CUPOM")).setAsFloat(id_cupom);
  q->open();
  // With no row the lambda gives empty text, so an unknown coupon id ends in the first check below
  // instead of in a field access on an empty result.
  const auto v = [&q](const char* c) { return q->isEmpty() ? QString() : q->fieldByName(QString::fromLatin1(c)).asString(); };
  FPortaSat = v("SAT_PORTA").trimmed();
  FIpSat = v("SAT_IP").trimmed();
  FSequencialPDV = v("SEQUENCIAL_PDV").toDouble();
  FNumeroCupom = v("NUMERO_CUPOM");
  FDelimitador = v("SAT_DELIMITADOR");
  FNomeImpressora = v("NFCE_IMPRESSORA");
  FSerie = v("SAT_SERIE");
  FFormaImpressao = v("FORMA_IMPRESSAO");
  // The conversion to qint64 keeps every digit: QString::number on a double gives six significant
  // digits, so 12345678 would turn into 1.23457e+07. This text is sent as IdIntegracao and is what
  // ConsultarCFeSAT searches by.
  FIdCupom = QString::number(qint64(id_cupom));
  if (FPortaSat.isEmpty() || FIpSat.isEmpty())
    throw Error(QStringLiteral("Os parâmetros de comunicação do SAT não estão informados na Tela Parametros de PDV, aba SAT."));
  if (FDelimitador.isEmpty())
    throw Error(QStringLiteral("O delimitador de campo utilizado na leitura do arquivo de retorno não está configurado na "
                               "zorda_pdv.parametros campo sat_delimitador."));
  if (v("CNPJ_SOFTWARE_HOUSE").isEmpty())
    throw Error(QStringLiteral("O CNPJ da Software House não está parametrizado."));
  if (v("SAT_VERSAO").isEmpty())
    throw Error(QStringLiteral("A versão do SAT utilizado não está parametrizada."));
  if (v("SAT_ID_MODELO_DOCUMENTO").isEmpty())
    throw Error(QStringLiteral("O modelo de documento utilizado para o SAT não está parametrizado."));
  if (v("SAT_SIGN_AC").isEmpty())
    throw Error(QStringLiteral("A assinatura do SAT não está parametrizada."));
  // State and city both come through the CEP join, so an unregistered CEP leaves both empty.
  // Testing the state first gives the user the message that points to the CEP. For a coupon with a
  // rural property these tests apply to the property's address.
  if (v("INFORMADO_CLIENTE") == u"1") {
    if (v("CLI_UF").isEmpty())
      throw Error(QStringLiteral("A UF do cliente não foi informada. Por favor verifique se o CEP do cliente está cadastrado."));
    if (v("CLI_MUNI").isEmpty())
      throw Error(QStringLiteral("O município do cliente não foi informado. Por favor verifique se o município está informado no cadastro do cliente."));
    if (v("CLI_BAIRRO").isEmpty())
      throw Error(QStringLiteral("O bairro do cliente não foi informado. Por favor verifique se o bairro está informado no cadastro do cliente."));
    if (v("CLI_END").isEmpty())
      throw Error(QStringLiteral("O endereço do cliente não foi informado. Por favor verifique se o endereço está informado no cadastro do cliente."));
  }
  configurarCliente();
}

// For work that is tied to a point of sale and not to one coupon. FIdCupom and FDelimitador stay
// empty here, so building the TX2 and consulting by integration id call for the other constructor.
TSAT::TSAT(double sequencialPDV) {
  criarForm();
  auto q = queryPDV(QStringLiteral("SELECT SAT_PORTA, SAT_IP, SEQUENCIAL_PDV, NFCE_IMPRESSORA, SAT_SERIE, FORMA_IMPRESSAO"
                                   " FROM ZORDA_PDV.PDV WHERE SEQUENCIAL_PDV = :PDV"));
  q->paramByName(QStringLiteral("PDV")).setAsFloat(sequencialPDV);
  q->open();
  const auto v = [&q](const char* c) { return q->isEmpty() ? QString() : q->fieldByName(QString::fromLatin1(c)).asString(); };
  FPortaSat = v("SAT_PORTA").trimmed();
  FIpSat = v("SAT_IP").trimmed();
  FSequencialPDV = sequencialPDV;
  FNomeImpressora = v("NFCE_IMPRESSORA");
  FSerie = v("SAT_SERIE");
  FFormaImpressao = v("FORMA_IMPRESSAO");
  if (FPortaSat.isEmpty() || FIpSat.isEmpty())
    throw Error(QStringLiteral("Os parâmetros de comunicação do SAT não estão informados na Tela Parametros de PDV, aba SAT."));
  configurarCliente();
}

// Resetting the pointer matters as much as the delete: criarForm tests it for null to decide
// whether the next TSAT needs a new holder.
TSAT::~TSAT() {
  delete F_SAT;
  F_SAT = nullptr;
}

// Line order is the protocol: the format and integration id, then INCLUIR with the header fields,
// each item and payment inside its own opening and closing marker, and SALVAR at the end.
// vExisteCST900 and mmFita have no effect on the result.
void TSAT::GerarTX2Sat(int vExisteCST900, TNFCe& rCFe, zorda::data::DataSet& q_Parametros, TRichEdit* mmFita) {
  (void)vExisteCST900;
  (void)mmFita;
  try {
    QStringList l{QStringLiteral("Formato=tx2"), QStringLiteral("IdIntegracao=") + FIdCupom, QStringLiteral("INCLUIR")};
    auto cab = queryPDV(tagsSAT());
    // The header is looked up by the caller's id while items and payments use FIdCupom, so rCFe
    // has to describe the coupon this TSAT was built for.
    cab->paramByName(QStringLiteral("P_ID_CUPOM")).setAsFloat(rCFe.id_NFCe);
    cab->open();
    if (!cab->isEmpty())
      TF_SAT::GerarTags(l, *cab);
    cab->close();
    auto itens = queryPDV(tagsSatItem());
    itens->paramByName(QStringLiteral("P_ID_CUPOM")).setAsFloat(FIdCupom.toDouble());
    itens->open();
    for (itens->first(); !itens->eof(); itens->next()) {
      l << QStringLiteral("INCLUIRITEM");
      TF_SAT::GerarTags(l, *itens);
      l << QStringLiteral("SALVARITEM");
    }
    auto pag = queryPDV(tagsRecebCupom());
    pag->paramByName(QStringLiteral("P_ID_CUPOM")).setAsFloat(FIdCupom.toDouble());
    pag->open();
    for (pag->first(); !pag->eof(); pag->next()) {
      l << QStringLiteral("INCLUIRPARTE=PAGAMENTO");
      TF_SAT::GerarTags(l, *pag);
      l << QStringLiteral("SALVARPARTE=PAGAMENTO");
    }
    // The printer is named just for form "E", the one in which ImprimirCFE lets the middleware
    // print. It is taken from q_Parametros, not from the settings loaded by the constructor, and
    // has to come before SALVAR.
    if (!q_Parametros.isEmpty() && q_Parametros.fieldByName(QStringLiteral("FORMA_IMPRESSAO")).asString() == u"E" &&
        !q_Parametros.fieldByName(QStringLiteral("NFCE_IMPRESSORA")).asString().isEmpty())
      l << QStringLiteral("Impressora=") + q_Parametros.fieldByName(QStringLiteral("NFCE_IMPRESSORA")).asString();
    l << QStringLiteral("SALVAR");
    // Assigned after all three queries have succeeded, so a failure leaves the previous lines of
    // rCFe untouched.
    rCFe.NFCe = l;
  } catch (const std::exception& e) {
    throw Error(exceptionText(e));
  }
}

// The COMMIT inside the block makes the text permanent at once, whatever happens later in the
// send, and also commits other work pending on the same connection session. The text is bound as a
// memo because its length grows with the number of items.
void TSAT::gravaTX2SAT(const QStringList& tx2) {
  try {
    auto q = queryPDV(QStringLiteral("BEGIN UPDATE ZORDA_PDV.CUPOM SET TXT2 = :TXT2 WHERE ID_CUPOM = :ID; COMMIT; END;"));
    q->paramByName(QStringLiteral("TXT2")).setAsMemo(tx2.join(QStringLiteral("\r\n")));
    q->paramByName(QStringLiteral("ID")).setAsFloat(FIdCupom.toDouble());
    q->execSql();
  } catch (const std::exception& e) {
    throw Error(QStringLiteral("Erro ao atualizar o TX2!\r\n") + exceptionText(e));
  }
}

// Returns silently for an answer without the word "exception", in any case, which includes an
// empty one; callers test for that themselves. Otherwise it cuts up to two leading fields and
// throws the rest. With "|" as delimiter, "EXCEPTION|X|Sem papel" is thrown as " Sem papel". With
// fewer delimiters less is cut, and with none the whole answer is shown.
void TSAT::validaExcecaoSAT(const QString& retorno) {
  if (!retorno.toUpper().contains(QLatin1String("EXCEPTION")))
    return;
  QString resto = retorno;
  for (int i = 0; i < 2; ++i) {
    const int p = FDelimitador.isEmpty() ? -1 : int(resto.indexOf(FDelimitador));
    if (p >= 0)
      resto.remove(0, p + int(FDelimitador.size()));
  }
  throw Error(u' ' + resto);
}

TRetornoManager TSAT::enviarCFESat(int vExisteCST900, TNFCe& rCFe, zorda::data::DataSet& q_Parametros, TRichEdit* mmFita) {
  try {
    GerarTX2Sat(vExisteCST900, rCFe, q_Parametros, mmFita);
    // The whole text is encoded as one piece, so the "=" and line breaks of the TX2 become %3D and
    // %0D%0A and are not taken for form separators. The encoded result is plain ASCII, which makes
    // fromLatin1 lossless.
    const QString corpo = QString::fromLatin1(QUrl::toPercentEncoding(rCFe.NFCe.join(QStringLiteral("\r\n"))));
    const QString retorno = F_SAT->IdHTTP1.post(QStringLiteral("/ManagerAPIWeb/nfce/envia"), {corpo});
    // Stored before the answer is examined, so the text that was sent remains on the coupon even
    // when the SAT refuses it. If the post itself throws, nothing is stored.
    gravaTX2SAT(rCFe.NFCe);
    validaExcecaoSAT(retorno);
    if (retorno.isEmpty())
      throw Error(QStringLiteral("Problema ao Enviar CFe ao SAT: O retorno não foi preenchido pelo SAT"));
    const RetornoSAT e = RetornoSAT::envio(retorno, FDelimitador);
    // Copied before the status test so that the getters still give the code and description after
    // a refusal.
    FProtocolo = e.protocolo;
    FChave = e.chave;
    FStat = e.stat;
    FDescricao = e.descricao;
    if (e.stat != u"06000")
      throw Error(QStringLiteral("Problema ao Enviar CFe ao SAT: ") + retorno);
    // The send answer does not settle the coupon row; this consult does, and it also supplies the
    // number and emission date. It commits before printing starts, so a printing error reaches the
    // caller with the coupon already recorded.
    TRetornoManager r = ConsultarCFeSAT();
    ImprimirCFE(e.chave);
    return r;
  } catch (const std::exception& e) {
    throw Error(QStringLiteral("Ocorreu um erro ao enviar o CF-e ao SAT. Segue abaixo o erro retornado.\r\n") + exceptionText(e));
  }
}

TRetornoManager TSAT::ConsultarCFeSAT() {
  const QString retorno =
      F_SAT->IdHTTP1.get(QStringLiteral("/ManagerAPIWeb/nfce/consultaoffline?consulta=sat&filtro=idintegracao=") + FIdCupom);
  if (retorno.isEmpty())
    throw Error(QStringLiteral("Problema ao Consultar CFe no SAT: O retorno não foi preenchido pelo SAT"));
  // Tested before validaExcecaoSAT, since an answer that also contained the word "exception" would
  // otherwise be thrown as a general Error and the caller could not tell an unknown coupon from a
  // fault.
  if (retorno.toUpper().contains(QStringLiteral("NENHUM REGISTRO FOI ENCONTRADO")))
    throw TRegistroNaoEncontrado(QStringLiteral("O Cupom Consultado não foi encontrado no SAT."));
  validaExcecaoSAT(retorno);
  const RetornoSAT c = RetornoSAT::consulta(retorno, FDelimitador);
  FChave = c.chave;
  FStat = c.stat;
  FDataEmissao = c.dataEmissao;
  FHoraEmissao = c.horaEmissao;
  FNumeroCupomConsulta = c.numeroCupom;
  FNumeroCupom = c.numeroCupom;
  FDescricao = c.descricao;
  TRetornoManager r;
  r.numero_documento = c.numeroCupom;
  r.chaveAcesso = c.chave;
  // Status 06000 maps to situation A with code 100, and 07000 to C with code 101. With another
  // status the situation stays empty, and atualizaCupomSAT then leaves the row alone.
  if (c.stat == u"06000") {
    r.situacao = QStringLiteral("A");
    r.codigoRetorno = QStringLiteral("100");
    r.descricaoRetorno = QStringLiteral("Autorizado o uso da CFe pelo SAT.");
  } else if (c.stat == u"07000") {
    r.situacao = QStringLiteral("C");
    r.codigoRetorno = QStringLiteral("101");
    r.descricaoRetorno = QStringLiteral("Cancelamento Homologado pelo SAT.");
  }
  atualizaCupomSAT(r.situacao);
  return r;
}

void TSAT::atualizaCupomSAT(const QString& situacao) {
  if (situacao.isEmpty())
    return;
  try {
    // The time may come with or without colons: 14:30:05 is read by the first pattern, 143005 by
    // the second.
    QDateTime emissao = QDateTime::fromString(FDataEmissao + u' ' + FHoraEmissao, QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    if (!emissao.isValid())
      emissao = QDateTime::fromString(FDataEmissao + u' ' + FHoraEmissao, QStringLiteral("dd/MM/yyyy HHmmss"));
    // The SITUACAO <> :S condition makes a repeated consult change nothing. NVL keeps an
    // authorization date that is already there, and a cancellation leaves that date as it was.
    auto q = queryPDV(QStringLiteral(
        "BEGIN UPDATE ZORDA_PDV.CUPOM SET SITUACAO = :S, CHAVE_ACESSO = :CHAVE, NUMERO_DOCUMENTO = :NUMERO, SERIE_NFE = :SERIE,"
        " DATA_AUTORIZACAO = CASE WHEN :S = 'A' THEN NVL(DATA_AUTORIZACAO, :DATA) ELSE DATA_AUTORIZACAO END"
        " WHERE ID_CUPOM = :ID AND SITUACAO <> :S; COMMIT; END;"));
    q->paramByName(QStringLiteral("S")).setAsString(situacao);
    q->paramByName(QStringLiteral("CHAVE")).setAsString(FChave);
    q->paramByName(QStringLiteral("NUMERO")).setValue(FNumeroCupomConsulta.isEmpty() ? QVariant() : QVariant(FNumeroCupomConsulta.toDouble()));
    q->paramByName(QStringLiteral("SERIE")).setAsString(FSerie);
    // When neither pattern matched, a null that still has the date type is bound, so the parameter
    // is set in both branches.
    if (emissao.isValid())
      q->paramByName(QStringLiteral("DATA")).setAsDateTime(emissao);
    else
      q->paramByName(QStringLiteral("DATA")).setValue(QVariant(QMetaType::fromType<QDateTime>()));
    q->paramByName(QStringLiteral("ID")).setAsFloat(FIdCupom.toDouble());
    q->execSql();
  } catch (const std::exception& e) {
    throw Error(QStringLiteral("Falha ao atualizar o cupom! ") + exceptionText(e));
  }
}

// Works by access key, so it does not depend on FIdCupom. A refusal is not thrown: the result has
// an empty situacao and a description with code and text, and the caller has to check it. The
// coupon row is not touched here; a later ConsultarCFeSAT records the cancellation. justificativa
// is not sent.
TRetornoManager TSAT::CancelarCFESAT(const QString& Chave_Acesso, const QString& justificativa) {
  (void)justificativa;
  const QString retorno = F_SAT->IdHTTP1.post(QStringLiteral("/ManagerAPIWeb/nfce/cancela"),
                                              {QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral("chavenota=") + Chave_Acesso))});
  validaExcecaoSAT(retorno);
  const RetornoSAT c = RetornoSAT::cancelamento(retorno, FDelimitador);
  FProtocolo = c.protocolo;
  FStat = c.stat;
  FDescricao = c.descricao;
  TRetornoManager r;
  r.chaveAcesso = Chave_Acesso;
  r.codigoRetorno = c.stat;
  if (c.stat == u"07000") {
    r.situacao = QStringLiteral("C");
    r.descricaoRetorno = c.descricao;
  } else {
    r.descricaoRetorno = QStringLiteral("\r Problema ao Cancelar CFe pelo SAT. \r") + c.stat + QStringLiteral(": ") + c.descricao;
  }
  return r;
}

// With form "E" the middleware prints by itself and its answer is returned. With other forms it
// returns the address of a PDF, which is fetched and printed from this machine. The printer name
// is encoded because it may hold spaces: "Caixa 1" becomes Caixa%201. Without a name the parameter
// is left out.
QString TSAT::ImprimirCFE(const QString& chaveAcesso) {
  if (FFormaImpressao == u"E")
    return F_SAT->IdHTTP1.get(QStringLiteral("/ManagerAPIWeb/nfce/imprime?ChaveNota=") + chaveAcesso +
                              QStringLiteral("&Url=0&ModoImpressao=impressora") +
                              (FNomeImpressora.isEmpty() ? QString()
                                                         : QStringLiteral("&Impressora=") + QString::fromLatin1(QUrl::toPercentEncoding(FNomeImpressora))) +
                              QStringLiteral("&quantidade=1"));
  const QString endereco =
      F_SAT->IdHTTP1.get(QStringLiteral("/ManagerAPIWeb/nfce/imprime?ChaveNota=") + chaveAcesso + QStringLiteral("&Url=1&ModoImpressao=PDF"));
  // The download follows the manager's rules (http(s) only, the private folder, a PDF body).
  if (TF_eDoc* manager = F_eDoc.get()) {
    // An empty path means there is no file to print; the address is still returned, so the caller
    // can use it. The same happens when F_eDoc holds no manager.
    const QString arquivo = manager->baixarPdf(endereco, chaveAcesso + QStringLiteral(".pdf"), QStringLiteral("CFe ") + chaveAcesso);
    if (!arquivo.isEmpty())
      zorda::framework::ImprimeArquivo(arquivo);
  }
  return endereco;
}

}  // namespace zorda::edoc
