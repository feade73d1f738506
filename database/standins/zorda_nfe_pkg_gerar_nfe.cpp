// The NF-e of an outgoing invoice (origin 'A', the billing run):
// - ZORDA_NFE.PKG_NOTA_FISCAL.GERAR_NFE(p_sequencial_nota_saida): writes the invoice's NF-e
//   (ZORDA_NFE.NOTA_FISCAL, SITUACAO 'D', FORMA_EMISSAO 1, model 55) with the fiscal content the
//   document carries: the recipient as the invoice's client is registered, the totals, volumes and
//   weights of the invoice, the carrier and the load's vehicle; ties the invoice to it
//   (NOTA_SAIDA.ID_NOTA_FISCAL) and writes one item per invoice item (GERAR_ITEM_NFE). The access key
//   is the state's IBGE code, "YYMM" of the emission, the company's CNPJ, "55", the series in 3 digits,
//   the number in 9, the emission type 1, an 8-digit code drawn at random once (never equal to the
//   number) and the modulus-11 check digit. ORA-20005 for an unknown invoice or one that has an NF-e
//   already; ORA-20006 for a company whose state has no IBGE code.
// - ZORDA_NFE.PKG_ITEM_NOTA.GERAR_ITEM_NFE(p_id_nota_fiscal, p_id_item_saida_produto): one item of
//   that NF-e from an invoice item: product code and description, unit (the item's, else the
//   product's, else "KG"), quantity, unit price and value; CFOP 5101 inside the state, 6101 across;
//   ICMS, PIS and COFINS not levied (CST 041, 07, 07) as the billing run computes no taxes.
// No commit: the billing run commits.
#include "database/standins/standins.h"
#include "platform/engine/engine.h"
#include "platform/engine/oraerror.h"

#include <QRandomGenerator>

#include <vector>

namespace zorda::database::standins {

namespace {

std::function<quint32()>& fonte() {
  static std::function<quint32()> f;
  return f;
}


QString soNumeros(const QString& s) {
  QString r;
  for (QChar c : s)
    if (c.isDigit()) r += c;
  return r;
}

ora::Value texto(const QString& s) { return s.isEmpty() ? ora::Value() : ora::Value::text(s); }

void gerarItem(ora::Session& s, const ora::Value& idNota, const ora::Value& idItem) {
  s.execute(QStringLiteral(
                "INSERT INTO ZORDA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, ID_ITEM_SAIDA_PRODUTO, CODIGO_PRODUTO,"
                " DESCRICAO, UNIDADE, QUANTIDADE, VALOR_UNITARIO, VALOR_PRODUTO, CFOP, ORIGEM_MERCADORIA, CST_ICMS,"
                " CST_PIS, CST_COFINS)"
                " SELECT :ID, :N, I.ID_ITEM_SAIDA_PRODUTO, TO_CHAR(NVL(I.CODIGO_PRODUTO, P.CODIGO_PRODUTO)),"
                " NVL(P.DESCRICAO, 'PRODUTO ' || TO_CHAR(I.CODIGO_PRODUTO)),"
                " NVL(I.CODIGO_UNIDADE_MEDIDA, NVL(P.CODIGO_UNIDADE_MEDIDA, 'KG')), I.QUANTIDADE, I.VALOR_UNITARIO,"
                " I.VALOR_TOTAL, CASE WHEN NF.DESTINO_OPERACAO = 2 THEN '6101' ELSE '5101' END, 0, '041', '07', '07'"
                " FROM ZORDA_VEN.ITEM_SAIDA_PRODUTO I"
                " LEFT JOIN ZORDA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"
                " JOIN ZORDA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = :N"
                " WHERE I.ID_ITEM_SAIDA_PRODUTO = :I"),
            {{QStringLiteral("ID"), ora::Value::integer(s.nextval(QStringLiteral("ZORDA_NFE"), QStringLiteral("SQ_ITEM_NOTA")))},
             {QStringLiteral("N"), idNota},
             {QStringLiteral("I"), idItem}});
}

void gerarNFe(ora::CallContext& c) {
  ora::Session& s = c.session;
  const ora::Value seq = c.arg(0);
  auto st = s.prepare(QStringLiteral(
      "SELECT NS.CODIGO_EMPRESA, E.UF, E.CGC, NVL(NS.SERIE, '1'), NS.NOTA_SAIDA, NS.DATA_EMISSAO, NS.ID_NOTA_FISCAL,"
      " C.UF, ZORDA.SO_NUMERO(C.CGC) FROM ZORDA_MAT.NOTA_SAIDA NS"
      " JOIN ZORDA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = NS.CODIGO_EMPRESA"
      " LEFT JOIN ZORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE"
      " WHERE NS.SEQUENCIAL_NOTA_SAIDA = :S"));
  st->bind(QStringLiteral("S"), seq);
  st->execute();
  if (!st->next() || !st->value(6).isNull())
    throw ora::OraError(20005, QStringLiteral("Nota de saída %1 não encontrada ou já possui NF-e.")
                                   .arg(seq.isNull() ? QString() : seq.debugText()));
  const QString uf = st->value(1).isNull() ? QString() : st->value(1).asText();
  const QString cUF = codigoUfIbge(uf);
  const QString cnpj = soNumeros(st->value(2).isNull() ? QString() : st->value(2).asText()).rightJustified(14, u'0');
  const QString serie = soNumeros(st->value(3).asText()).rightJustified(3, u'0');
  const qint64 numero = st->value(4).isNull() ? 0 : st->value(4).asInteger();
  const QDateTime emissao = st->value(5).isNull() ? QDateTime::currentDateTime() : ora::toQDateTime(st->value(5).asDate());
  const bool interestadual = !st->value(7).isNull() && st->value(7).asText().trimmed().toUpper() != uf.trimmed().toUpper();
  const QString docDest = st->value(8).isNull() ? QString() : st->value(8).asText();

  // The code is drawn once; a code equal to the number would let the key be guessed.
  const QString numero8 = QString::number(numero % 100000000).rightJustified(8, u'0');
  QString codigo;
  do {
    const quint32 v = fonte() ? fonte()() : QRandomGenerator::system()->generate();
    codigo = QString::number(v % 100000000u).rightJustified(8, u'0');
  } while (codigo == numero8);
  const QString base = cUF + emissao.toString(QStringLiteral("yyMM")) + cnpj + QStringLiteral("55") + serie +
                       QString::number(numero).rightJustified(9, u'0') + u'1' + codigo;
  const QString chave = cUF.isEmpty() ? QString() : base + digitoChaveAcesso(base);

  const qint64 id = s.nextval(QStringLiteral("ZORDA_NFE"), QStringLiteral("SQ_NOTA_FISCAL"));
  const QHash<QString, ora::Value> b{{QStringLiteral("ID"), ora::Value::integer(id)},
                                     {QStringLiteral("S"), seq},
                                     {QStringLiteral("K"), texto(chave)},
                                     {QStringLiteral("COD"), ora::Value::text(codigo)},
                                     {QStringLiteral("CNPJ"), texto(docDest.size() == 14 ? docDest : QString())},
                                     {QStringLiteral("CPF"), texto(docDest.size() == 11 ? docDest : QString())},
                                     {QStringLiteral("DEST"), ora::Value::integer(interestadual ? 2 : 1)}};
  s.execute(QStringLiteral(
                "INSERT INTO ZORDA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, FORMA_EMISSAO, ESPECIE, SERIE,"
                " NUMERO_DOCUMENTO, DATA_EMISSAO, DATA_SAIDA_ENTRADA, NOME_DEST, ID_ENTIDADE_DEST, TIPO_DOCUMENTO, ORIGEM,"
                " SEQUENCIAL_NOTA, CHAVE_ACESSO, CODIGO_NUMERICO, MODELO, VALOR_TOTAL, VALOR_PRODUTOS, VALOR_FRETE,"
                " NATUREZA_OPERACAO, INDICADOR_PAGAMENTO, FINALIDADE, CONSUMIDOR_FINAL, DESTINO_OPERACAO,"
                " SEQUENCIAL_TRANSPORTADORA, SEQUENCIAL_ROMANEIO, CATEGORIA, USUARIO, DEST_CNPJ, DEST_CPF, DEST_IND_IE,"
                " DEST_IE, DEST_LOGRADOURO, DEST_BAIRRO, DEST_COD_MUNICIPIO, DEST_MUNICIPIO, DEST_UF, DEST_CEP,"
                " DEST_COD_PAIS, DEST_PAIS, DEST_FONE, MODALIDADE_FRETE, PLACA_VEICULO, UF_PLACA, QUANTIDADE_VOLUMES,"
                " ESPECIE_VOLUMES, MARCA_VOLUMES, PESO_LIQUIDO, PESO_BRUTO, INFORMACOES_COMPLEMENTARES)"
                " SELECT :ID, NS.CODIGO_EMPRESA, 'D', 1, NVL(NS.ESPECIE, 'NFE'), NVL(NS.SERIE, '1'), NS.NOTA_SAIDA,"
                " NS.DATA_EMISSAO, NVL(NS.DATA_SAIDA, NS.DATA_EMISSAO), NVL(C.RAZAO_SOCIAL, C.NOME), C.ID_ENTIDADE, 1, 'A',"
                " NS.SEQUENCIAL_NOTA_SAIDA, :K, :COD, '55', NS.VALOR_TOTAL, NVL(NS.TOTAL_PRODUTOS, NS.VALOR_TOTAL),"
                " NVL(NS.FRETE, 0), NVL(CP.DESCRICAO, 'VENDA'), 1, 1, 0, :DEST, NS.SEQUENCIAL_TRANSPORTADORA,"
                " NS.SEQUENCIAL_ROMANEIO, NS.SEQUENCIAL_CATEGORIA_PEDIDO, USER, :CNPJ, :CPF,"
                " CASE WHEN C.INSCRICAO_ESTADUAL IS NULL THEN 9 ELSE 1 END, ZORDA.SO_NUMERO(C.INSCRICAO_ESTADUAL),"
                " C.ENDERECO, C.BAIRRO, TO_CHAR(CI.CODIGO_MUNICIPIO_IBGE), CI.DESCRICAO, NVL(C.UF, CI.UF),"
                " ZORDA.SO_NUMERO(C.CEP), '1058', 'BRASIL', ZORDA.SO_NUMERO(C.FONE),"
                " CASE WHEN NS.SEQUENCIAL_TRANSPORTADORA IS NULL THEN 9 ELSE 0 END, R.PLACA_VEICULO, R.UF_PLACA,"
                " NS.QUANTIDADE_VOLUMES, NS.ESPECIE_VOLUMES, NS.MARCA, NS.PESO_LIQUIDO, NS.PESO_BRUTO, NS.OBSERVACOES"
                " FROM ZORDA_MAT.NOTA_SAIDA NS"
                " LEFT JOIN ZORDA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE"
                " LEFT JOIN ZORDA_FIN.CIDADE CI ON CI.ID_CIDADE = C.ID_CIDADE"
                " LEFT JOIN ZORDA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO"
                " LEFT JOIN ZORDA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO"
                " WHERE NS.SEQUENCIAL_NOTA_SAIDA = :S"),
            b);
  s.execute(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET ID_NOTA_FISCAL = :ID WHERE SEQUENCIAL_NOTA_SAIDA = :S"), b);
  auto itens = s.prepare(QStringLiteral("SELECT ID_ITEM_SAIDA_PRODUTO FROM ZORDA_VEN.ITEM_SAIDA_PRODUTO"
                                        " WHERE SEQUENCIAL_NOTA_SAIDA = :S ORDER BY ID_ITEM_SAIDA_PRODUTO"));
  itens->bind(QStringLiteral("S"), seq);
  itens->execute();
  std::vector<ora::Value> lista;
  while (itens->next()) lista.push_back(itens->value(0));
  for (const ora::Value& i : lista) gerarItem(s, ora::Value::integer(id), i);
}

}  // namespace

std::function<quint32()>& fonteCodigoNumericoNFe() { return fonte(); }

QChar digitoChaveAcesso(const QString& chave43) {
  int soma = 0, peso = 2;
  for (int i = int(chave43.size()) - 1; i >= 0; --i) {
    soma += chave43.at(i).digitValue() * peso;
    peso = peso == 9 ? 2 : peso + 1;
  }
  const int resto = soma % 11;
  return QChar(u'0' + (resto < 2 ? 0 : 11 - resto));
}

void registerZordaNfePkgGerarNfe(ora::Registry& registry) {
  registry.add(procedure(QStringLiteral("ZORDA_NFE.PKG_NOTA_FISCAL.GERAR_NFE"),
                         {in(QStringLiteral("P_SEQUENCIAL_NOTA_SAIDA"), ora::OraType::number())}, gerarNFe));
  registry.add(procedure(QStringLiteral("ZORDA_NFE.PKG_ITEM_NOTA.GERAR_ITEM_NFE"),
                         {in(QStringLiteral("P_ID_NOTA_FISCAL"), ora::OraType::number()),
                          in(QStringLiteral("P_ID_ITEM_SAIDA_PRODUTO"), ora::OraType::number())},
                         [](ora::CallContext& c) { gerarItem(c.session, c.arg(0), c.arg(1)); }));
}

}  // namespace zorda::database::standins
