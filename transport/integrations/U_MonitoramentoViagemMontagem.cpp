#include "transport/integrations/U_MonitoramentoViagemMontagem.h"

#include "platform/data/currency.h"
#include "platform/data/query.h"
#include "transport/integrations/WSIntegracaoRavex.h"

#include <QLocale>
#include <QTimeZone>

#include <cmath>
#include <functional>

namespace zorda::transport::integrations {

namespace sql {

namespace {
// The orders of the load: its own unless it has transhipment loads, else those of its transhipment
// loads.
#define ZORDA_CARGAS_DO_ROMANEIO                                                                       \
  "pd.sequencial_romaneio IN (SELECT r1.sequencial_romaneio FROM zorda_ven.romaneio r1 "               \
  "WHERE r1.sequencial_romaneio = :sequencial_romaneio AND NVL(r1.possui_romaneio_transbordo, 0) = 0 " \
  "UNION SELECT r2.sequencial_romaneio FROM zorda_ven.romaneio r2 "                                    \
  "WHERE r2.sequencial_romaneio_mestre = :sequencial_romaneio AND r2.transbordo_carga = 1) "
}  // namespace

const char* const kViagemMonitoramento =
    "SELECT TO_CHAR(r.sequencial_romaneio) IDENTIFICADOR, 0 ID_CLIENTE, 0 ID_EMBARCADOR, "
    "0 ID_UNIDADE, 0 ID_COOPERATIVA, e.cgc CNPJ_UNIDADE, r.sequencial_transportadora ID_TRANSPORTADORA, "
    "cd.codigo_municipio_ibge CODIGO_ORIGEM, ' ' ORIGEM, rv.sequencial_regiao_venda CODIGO_DESTINO, "
    "rv.nome DESTINO, pr.temperatura_minima TEMPERATURA_MINIMA, pr.temperatura_maxima TEMPERATURA_MAXIMA, "
    "' ' PRODUTO, ' ' OBSERVACOES, f.nome MOTORISTA, r.placa_veiculo PLACA, et.fone FONE_MOTORISTA, "
    "pr.tipo_monitoramento TIPO, ps.peso_bruto PESO, 0 CUBAGEM, 0 VIAGEM_PRIORITARIA "
    "FROM zorda_ven.romaneio r "
    "JOIN zorda_fis.empresa e ON e.codigo_empresa = r.codigo_empresa "
    "JOIN zorda_ven.parametros pr ON pr.codigo_empresa = r.codigo_empresa "
    "JOIN zorda_fin.regiao_venda rv ON rv.sequencial_regiao_venda = r.sequencial_regiao_venda "
    "JOIN zorda_fin.cep cp ON cp.cep = e.cep "
    "JOIN zorda_fin.cidade cd ON cd.id_cidade = cp.codigo_cidade "
    "LEFT JOIN zorda_rh.funcionario f ON f.codigo_funcionario = r.codigo_motorista "
    "LEFT JOIN zorda_ven.entidade et ON et.id_entidade = f.id_entidade "
    "LEFT JOIN zorda_pec.pesagem ps ON ps.id_pesagem = r.id_pesagem "
    "WHERE r.sequencial_romaneio = :sequencial_romaneio";

const char* const kEntregasMonitoramento =
    "SELECT MAX(BAIRRO) BAIRRO, MAX(CIDADE) CIDADE, MAX(CODIGO) CODIGO, MAX(ENDERECO) ENDERECO, "
    "MAX(LATITUDE) LATITUDE, MAX(LONGITUDE) LONGITUDE, MAX(ESTIMATIVA_INICIO) ESTIMATIVA_INICIO, "
    "MAX(ESTIMATIVA_FIM) ESTIMATIVA_FIM, MAX(REFERENCIA) REFERENCIA, MAX(SEQUENCIA) SEQUENCIA, "
    "MAX(CODIGO_CLIENTE) CODIGO_CLIENTE, MAX(SEQUENCIAL_LOCAL_ENTREGA) SEQUENCIAL_LOCAL_ENTREGA, "
    "MAX(CUBAGEM) CUBAGEM, MAX(PESO) PESO, MAX(VALOR) VALOR, COUNT(1) OVER() QTDE_REG "
    "FROM (SELECT "
    "CASE WHEN pd.sequencial_local_entrega IS NULL THEN cl.bairro ELSE le.bairro END BAIRRO, "
    "CASE WHEN pd.sequencial_local_entrega IS NULL THEN ccl.descricao ELSE le.cidade END CIDADE, "
    "CASE WHEN pd.sequencial_local_entrega IS NULL THEN cl.cgc ELSE le.codigo_local END CODIGO, "
    "CASE WHEN pd.sequencial_local_entrega IS NULL THEN cl.endereco || ' ' || cl.numero "
    "ELSE le.endereco || ' ' || le.numero END ENDERECO, "
    "NVL(CASE WHEN pd.sequencial_local_entrega IS NULL THEN cl.latitude ELSE le.latitude END, 0) LATITUDE, "
    "NVL(CASE WHEN pd.sequencial_local_entrega IS NULL THEN cl.longitude ELSE le.longitude END, 0) LONGITUDE, "
    "MAX(nvl(pd.data_entrega, ns.data_saida)) OVER() ESTIMATIVA_INICIO, "
    "MAX(nvl(pd.data_entrega, ns.data_saida)) OVER() ESTIMATIVA_FIM, "
    "cl.razao_social REFERENCIA, pd.ordem_carregamento SEQUENCIA, cl.codigo_cliente CODIGO_CLIENTE, "
    "NVL(pd.sequencial_local_entrega, 0) SEQUENCIAL_LOCAL_ENTREGA, 0 CUBAGEM, 0 PESO, 0 VALOR, "
    "NVL(TO_CHAR(pd.sequencial_local_entrega), 'C'|| cl.codigo_cliente) CHAVE "
    "FROM zorda_ven.pedido pd "
    "JOIN zorda_mat.nota_saida ns ON ns.sequencial_pedido = pd.sequencial_pedido AND ns.situacao = 'I' "
    "JOIN zorda_fin.cliente cl ON cl.codigo_cliente = pd.codigo_cliente "
    "LEFT JOIN zorda_fin.cidade ccl ON ccl.id_cidade = cl.id_cidade "
    "LEFT JOIN zorda_fin.local_entrega le ON le.sequencial_local_entrega = pd.sequencial_local_entrega "
    "WHERE " ZORDA_CARGAS_DO_ROMANEIO
    ") "
    "GROUP BY CHAVE ORDER BY SEQUENCIA";

// The second branch of the condition takes the invoices of a client without a delivery place, and
// only into the stop without a place (SEQUENCIAL_LOCAL_ENTREGA 0): a stop of one of the client's
// places never gets them too.
const char* const kNotasMonitoramento =
    "SELECT 1 DIVISAO_EMPRESARIAL, ' ' CODIGO_PROMOTOR, ' ' CODIGO_SUPERVISOR, ' ' CODIGO_GERENTE, "
    "pd.codigo_representante CODIGO_VENDEDOR, 0 CUBAGEM, "
    "MAX(nvl(pd.data_entrega, ns.data_saida)) OVER() ESTIMATIVA_INICIO, "
    "MAX(nvl(pd.data_entrega, ns.data_saida)) OVER() ESTIMATIVA_FIM, ns.nota_saida NUMERO, "
    "ns.observacoes_corpo || ' ' || ns.observacoes_adicionais OBSERVACOES, ns.peso_bruto PESO, "
    "cl.razao_social REFERENCIA, pd.ordem_carregamento SEQUENCIA, ns.valor_total VALOR, "
    "' ' EMAIL_GERENTE, ' ' EMAIL_PROMOTOR, ' ' EMAIL_SUPERVISOR, ' ' FONE_GERENTE, ' ' FONE_PROMOTOR, "
    "' ' FONE_SUPERVISOR, ' ' NOME_GERENTE, ' ' NOME_PROMOTOR, ' ' NOME_SUPERVISOR, "
    "rp.e_mail EMAIL_VENDEDOR, rp.fone FONE_VENDEDOR, rp.razao_social NOME_VENDEDOR, "
    "ns.peso_liquido PESO_LIQUIDO, 'E' TIPO_OPERACAO, ns.serie SERIE, ns.sequencial_nota_saida SEQUENCIAL_NOTA_SAIDA, "
    "COUNT(1) OVER() QTDE_REG "
    "FROM zorda_ven.pedido pd "
    "JOIN zorda_mat.nota_saida ns ON ns.sequencial_pedido = pd.sequencial_pedido AND ns.situacao = 'I' "
    "JOIN zorda_fin.cliente cl ON cl.codigo_cliente = pd.codigo_cliente "
    "JOIN zorda_fin.representante rp ON rp.codigo_representante = pd.codigo_representante "
    "WHERE " ZORDA_CARGAS_DO_ROMANEIO
    "AND (NVL(pd.sequencial_local_entrega, -1) = :sequencial_local_entrega "
    "OR (:sequencial_local_entrega = 0 AND pd.codigo_cliente = :codigo_cliente "
    "AND NVL(pd.sequencial_local_entrega, 0) = 0)) "
    "ORDER BY pd.ordem_carregamento, ns.nota_saida";

const char* const kItensMonitoramento =
    "SELECT pr.codigo_produto CODIGO, pr.descricao DESCRICAO, isp.peso PESO_UNITARIO, "
    "isp.quantidade QUANTIDADE, ROW_NUMBER() OVER (ORDER BY isp.id_item_saida_produto) SEQUENCIA, "
    "um.descricao UNIDADE, isp.valor_unitario VALOR_UNITARIO, 0 CUBAGEM_UNITARIO, "
    "TRUNC(LE.DATA_VALIDADE - SYSDATE) DIAS_VALIDADE, LE.DATA_PRODUCAO FABRICADO_EM, ' ' LOTE, "
    "0 PESO_LIQUIDO_UNITARIO, "
    "CASE WHEN LE.PESO = 0 THEN LE.PESO_BRUTO_EXPEDIDO ELSE NVL(LE.TARA1, LE.TARA2) + LE.PESO END PESO_TOTAL_BRUTO, "
    "isp.peso PESO_TOTAL_LIQUIDO, LE.DATA_VALIDADE VALIDO_ATE "
    "FROM zorda_ven.item_saida_produto isp "
    "JOIN zorda_mat.nota_saida ns ON ns.sequencial_nota_saida = isp.sequencial_nota_saida AND ns.situacao = 'I' "
    "JOIN zorda_ven.produto pr ON pr.sequencial_produto = isp.sequencial_produto "
    "JOIN zorda_mat.unidade_medida um "
    "ON um.codigo_unidade_medida = NVL(isp.codigo_unidade_medida, pr.codigo_unidade_medida) "
    "LEFT JOIN (SELECT ip.sequencial_produto, MIN(L.DATA_PRODUCAO) DATA_PRODUCAO, "
    "MIN(L.DATA_VALIDADE) DATA_VALIDADE, SUM(NVL(IPL.PESO, 0)) PESO, "
    "SUM(CASE WHEN ip.modo_embarque = 'B' THEN ip.quantidade_peso_bruto "
    "ELSE NVL(ip.quantidade_peso, 0) + CASE WHEN NVL(pr2.tipo_classificacao, ' ') <> 'CCO' "
    "THEN (NVL(e.embalagem_individual, 0) * NVL(e.quantidade_embalagem, 0) + NVL(e.peso, 0) "
    "+ NVL(pr2.tara_producao, 0)) * NVL(ip.quantidade_faturar, 0) ELSE 0 END END) PESO_BRUTO_EXPEDIDO, "
    "SUM(L.TARA_TOTAL) TARA1, "
    "SUM(NVL(NVL(NVL(L.QUANTIDADE, 0) * NVL(e.embalagem_individual, 0), 0) + NVL(e.peso, 0) "
    "+ NVL(e.embalagem_coletiva, 0), 0)) TARA2 "
    "FROM zorda_ven.item_pedido ip "
    "JOIN zorda_ven.produto pr2 ON pr2.sequencial_produto = ip.sequencial_produto "
    "LEFT JOIN zorda_ven.item_pedido_lote ipl ON ipl.sequencial_item_pedido = ip.sequencial_item_pedido "
    "LEFT JOIN zorda_pcp.lote_entrada L ON L.id_lote_entrada = ipl.id_lote_entrada "
    "LEFT JOIN zorda_ven.embalagem e ON e.id_embalagem = pr2.id_embalagem "
    "WHERE ip.sequencial_pedido = (SELECT ns2.sequencial_pedido FROM zorda_mat.nota_saida ns2 "
    "WHERE ns2.sequencial_nota_saida = :SEQUENCIAL_NOTA_SAIDA) "
    "GROUP BY ip.sequencial_produto) LE ON LE.sequencial_produto = isp.sequencial_produto "
    "WHERE isp.sequencial_nota_saida = :SEQUENCIAL_NOTA_SAIDA "
    "ORDER BY isp.id_item_saida_produto";

#undef ZORDA_CARGAS_DO_ROMANEIO

}  // namespace sql

namespace {

using zorda::data::DataSet;
using zorda::net::dc::DataObject;

QString texto(const DataSet& ds, const char* coluna) {
  return ds.fieldByName(QLatin1String(coluna)).asString();
}

// A number column as an exact decimal text (null as "0").
QString decimal(const DataSet& ds, const char* coluna) {
  const zorda::data::Field& f = ds.fieldByName(QLatin1String(coluna));
  if (f.isNull()) return QStringLiteral("0");
  const QVariant v = f.value();
  if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong) return v.toString();
  return QLocale::c().toString(v.toDouble(), 'f', QLocale::FloatingPointShortest);
}

// A date column stamped as UTC, its clock reading unchanged; null stays unset.
QVariant instante(const DataSet& ds, const char* coluna) {
  const zorda::data::Field& f = ds.fieldByName(QLatin1String(coluna));
  if (f.isNull()) return {};
  const QDateTime d = f.asDateTime();
  return QDateTime(d.date(), d.time(), Qt::UTC);
}

std::unique_ptr<zorda::data::Query> abre(zorda::data::Connection* database, const char* texto,
                                         const std::function<void(zorda::data::Query&)>& parametros) {
  auto q = std::make_unique<zorda::data::Query>(database);
  q->sql().setText(QString::fromUtf8(texto));
  parametros(*q);
  q->open();
  return q;
}

void preencheItem(DataObject& item, const DataSet& q) {
  item.set(QStringLiteral("Codigo"), texto(q, "CODIGO"));
  item.set(QStringLiteral("Descricao"), texto(q, "DESCRICAO"));
  item.set(QStringLiteral("PesoUnitario"), decimal(q, "PESO_UNITARIO"));
  item.set(QStringLiteral("Quantidade"), decimal(q, "QUANTIDADE"));
  // An 8-bit row number: the 256th line wraps to 0.
  item.set(QStringLiteral("Sequencia"), int(quint8(q.fieldByName(QStringLiteral("SEQUENCIA")).asInteger())));
  item.set(QStringLiteral("Unidade"), texto(q, "UNIDADE"));
  item.set(QStringLiteral("ValorUnitario"), decimal(q, "VALOR_UNITARIO"));
  item.set(QStringLiteral("CubagemUnitaria"), decimal(q, "CUBAGEM_UNITARIO"));
  item.set(QStringLiteral("DiasValidade"), q.fieldByName(QStringLiteral("DIAS_VALIDADE")).asInteger());
  item.set(QStringLiteral("FabricadoEm"), instante(q, "FABRICADO_EM"));
  item.set(QStringLiteral("Lote"), texto(q, "LOTE"));
  item.set(QStringLiteral("PesoLiquidoUnitario"), decimal(q, "PESO_LIQUIDO_UNITARIO"));
  item.set(QStringLiteral("PesoTotalBruto"), decimal(q, "PESO_TOTAL_BRUTO"));
  item.set(QStringLiteral("PesoTotalLiquido"), decimal(q, "PESO_TOTAL_LIQUIDO"));
  item.set(QStringLiteral("ValidoAte"), instante(q, "VALIDO_ATE"));
}

void preencheNota(DataObject& nf, const DataSet& q) {
  nf.set(QStringLiteral("DivisaoEmpresarial"), q.fieldByName(QStringLiteral("DIVISAO_EMPRESARIAL")).asInteger());
  nf.set(QStringLiteral("CodigoPromotor"), texto(q, "CODIGO_PROMOTOR"));
  nf.set(QStringLiteral("CodigoSupervisor"), texto(q, "CODIGO_SUPERVISOR"));
  nf.set(QStringLiteral("CodigoGerente"), texto(q, "CODIGO_GERENTE"));
  nf.set(QStringLiteral("CodigoVendedor"), texto(q, "CODIGO_VENDEDOR"));
  nf.set(QStringLiteral("Cubagem"), decimal(q, "CUBAGEM"));
  nf.set(QStringLiteral("EstimativaInicio"), instante(q, "ESTIMATIVA_INICIO"));
  nf.set(QStringLiteral("EstimativaFim"), instante(q, "ESTIMATIVA_FIM"));
  nf.set(QStringLiteral("Numero"), texto(q, "NUMERO"));
  nf.set(QStringLiteral("Observacoes"), texto(q, "OBSERVACOES"));
  nf.set(QStringLiteral("Peso"), decimal(q, "PESO"));
  nf.set(QStringLiteral("Referencia"), texto(q, "REFERENCIA"));
  nf.set(QStringLiteral("Sequencia"), int(qint16(q.fieldByName(QStringLiteral("SEQUENCIA")).asInteger())));
  nf.set(QStringLiteral("Valor"), decimal(q, "VALOR"));
  static const char* const constantes[][2] = {
      {"EmailGerente", "EMAIL_GERENTE"},   {"EmailPromotor", "EMAIL_PROMOTOR"}, {"EmailSupervisor", "EMAIL_SUPERVISOR"},
      {"FoneGerente", "FONE_GERENTE"},     {"FonePromotor", "FONE_PROMOTOR"},   {"FoneSupervisor", "FONE_SUPERVISOR"},
      {"NomeGerente", "NOME_GERENTE"},     {"NomePromotor", "NOME_PROMOTOR"},   {"NomeSupervisor", "NOME_SUPERVISOR"},
      {"EmailVendedor", "EMAIL_VENDEDOR"}, {"FoneVendedor", "FONE_VENDEDOR"},   {"NomeVendedor", "NOME_VENDEDOR"}};
  for (const auto& c : constantes) nf.set(QLatin1String(c[0]), texto(q, c[1]));
  nf.set(QStringLiteral("PesoLiquido"), decimal(q, "PESO_LIQUIDO"));
  nf.set(QStringLiteral("TipoOperacao"), texto(q, "TIPO_OPERACAO"));
  nf.set(QStringLiteral("Serie"), q.fieldByName(QStringLiteral("SERIE")).asInteger());
}

}  // namespace

QString FormataSomaMonitoramento(double soma) {
  // Half away from zero, as the display format rounds, on the decimal of the sum.
  const zorda::data::Currency arredondado = zorda::data::Currency::fromNumber(soma, zorda::data::Currency::Rounding::HalfUp, 1);
  return arredondado.format(QStringLiteral("0.0"), QLatin1Char('.'), QChar());
}

bool MontaViagemMonitoramento(DataObject& viagem, double sequencialRomaneio, zorda::data::Connection* database) {
  auto viagemQ = abre(database, sql::kViagemMonitoramento, [&](zorda::data::Query& q) {
    q.paramByName(QStringLiteral("sequencial_romaneio")).setAsFloat(sequencialRomaneio);
  });
  if (viagemQ->isEmpty()) return false;
  const DataSet& v = *viagemQ;
  viagem.set(QStringLiteral("Identificador"), texto(v, "IDENTIFICADOR"));
  viagem.set(QStringLiteral("IdCliente"), v.fieldByName(QStringLiteral("ID_CLIENTE")).asInteger());
  viagem.set(QStringLiteral("IdEmbarcador"), v.fieldByName(QStringLiteral("ID_EMBARCADOR")).asInteger());
  viagem.set(QStringLiteral("IdUnidade"), v.fieldByName(QStringLiteral("ID_UNIDADE")).asInteger());
  viagem.set(QStringLiteral("IdCooperativa"), v.fieldByName(QStringLiteral("ID_COOPERATIVA")).asInteger());
  viagem.set(QStringLiteral("CNPJUnidade"), texto(v, "CNPJ_UNIDADE"));
  viagem.set(QStringLiteral("IdTransportadora"), v.fieldByName(QStringLiteral("ID_TRANSPORTADORA")).asInteger());
  viagem.set(QStringLiteral("CodigoOrigem"), texto(v, "CODIGO_ORIGEM"));
  viagem.set(QStringLiteral("Origem"), texto(v, "ORIGEM"));
  viagem.set(QStringLiteral("CodigoDestino"), texto(v, "CODIGO_DESTINO"));
  viagem.set(QStringLiteral("Destino"), texto(v, "DESTINO"));
  viagem.set(QStringLiteral("TemperaturaMinima"), v.fieldByName(QStringLiteral("TEMPERATURA_MINIMA")).asInteger());
  viagem.set(QStringLiteral("TemperaturaMaxima"), v.fieldByName(QStringLiteral("TEMPERATURA_MAXIMA")).asInteger());
  viagem.set(QStringLiteral("Produto"), texto(v, "PRODUTO"));
  viagem.set(QStringLiteral("Observacoes"), texto(v, "OBSERVACOES"));
  viagem.set(QStringLiteral("Motorista"), texto(v, "MOTORISTA"));
  viagem.set(QStringLiteral("Placa"), texto(v, "PLACA"));
  viagem.set(QStringLiteral("FoneMotorista"), texto(v, "FONE_MOTORISTA"));
  viagem.set(QStringLiteral("Tipo"), texto(v, "TIPO"));
  viagem.set(QStringLiteral("Peso"), decimal(v, "PESO"));
  viagem.set(QStringLiteral("Cubagem"), decimal(v, "CUBAGEM"));
  viagem.set(QStringLiteral("ViagemPrioritaria"), v.fieldByName(QStringLiteral("VIAGEM_PRIORITARIA")).asInteger());

  zorda::data::Currency somaViagem;  // the sums exact, each invoice's decimal added
  QDateTime inicio;
  QDateTime fim;
  std::vector<std::unique_ptr<DataObject>> entregas;
  auto entregasQ = abre(database, sql::kEntregasMonitoramento, [&](zorda::data::Query& q) {
    q.paramByName(QStringLiteral("sequencial_romaneio")).setAsFloat(sequencialRomaneio);
  });
  for (entregasQ->first(); !entregasQ->eof(); entregasQ->next()) {
    const DataSet& e = *entregasQ;
    auto entrega = SiviraFullWebServiceSoap::Novo(QStringLiteral("Entrega"));
    entrega->set(QStringLiteral("Sequencia"), int(qint16(e.fieldByName(QStringLiteral("SEQUENCIA")).asInteger())));
    entrega->set(QStringLiteral("Codigo"), texto(e, "CODIGO"));
    entrega->set(QStringLiteral("Referencia"), texto(e, "REFERENCIA"));
    entrega->set(QStringLiteral("Latitude"), decimal(e, "LATITUDE"));
    entrega->set(QStringLiteral("Longitude"), decimal(e, "LONGITUDE"));
    entrega->set(QStringLiteral("EstimativaInicio"), instante(e, "ESTIMATIVA_INICIO"));
    entrega->set(QStringLiteral("EstimativaFim"), instante(e, "ESTIMATIVA_FIM"));
    entrega->set(QStringLiteral("Cubagem"), decimal(e, "CUBAGEM"));
    entrega->set(QStringLiteral("Endereco"), texto(e, "ENDERECO"));
    entrega->set(QStringLiteral("Bairro"), texto(e, "BAIRRO"));
    entrega->set(QStringLiteral("Cidade"), texto(e, "CIDADE"));

    zorda::data::Currency somaPeso;
    zorda::data::Currency somaValor;
    std::vector<std::unique_ptr<DataObject>> notas;
    auto notasQ = abre(database, sql::kNotasMonitoramento, [&](zorda::data::Query& q) {
      q.paramByName(QStringLiteral("sequencial_romaneio")).setAsFloat(sequencialRomaneio);
      q.paramByName(QStringLiteral("sequencial_local_entrega"))
          .setAsFloat(e.fieldByName(QStringLiteral("SEQUENCIAL_LOCAL_ENTREGA")).asFloat());
      q.paramByName(QStringLiteral("codigo_cliente"))
          .setAsFloat(e.fieldByName(QStringLiteral("CODIGO_CLIENTE")).asFloat());
    });
    for (notasQ->first(); !notasQ->eof(); notasQ->next()) {
      auto nf = SiviraFullWebServiceSoap::Novo(QStringLiteral("NotaFiscal"));
      preencheNota(*nf, *notasQ);
      std::vector<std::unique_ptr<DataObject>> itens;
      const double nota = notasQ->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).asFloat();
      auto itensQ = abre(database, sql::kItensMonitoramento, [&](zorda::data::Query& q) {
        q.paramByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).setAsFloat(nota);
      });
      for (itensQ->first(); !itensQ->eof(); itensQ->next()) {
        auto item = SiviraFullWebServiceSoap::Novo(QStringLiteral("Item"));
        preencheItem(*item, *itensQ);
        itens.push_back(std::move(item));
      }
      nf->setObjects(QStringLiteral("Itens"), std::move(itens));
      somaPeso += notasQ->fieldByName(QStringLiteral("PESO")).asCurrency();
      const zorda::data::Currency valor = notasQ->fieldByName(QStringLiteral("VALOR")).asCurrency();
      somaValor += valor;
      somaViagem += valor;
      notas.push_back(std::move(nf));
    }
    entrega->setObjects(QStringLiteral("NotasFiscais"), std::move(notas));

    const QVariant ei = instante(e, "ESTIMATIVA_INICIO");
    const QVariant ef = instante(e, "ESTIMATIVA_FIM");
    if (ei.isValid() && (!inicio.isValid() || ei.toDateTime() < inicio)) inicio = ei.toDateTime();
    if (ef.isValid() && (!fim.isValid() || ef.toDateTime() > fim)) fim = ef.toDateTime();
    entrega->set(QStringLiteral("Valor"), FormataSomaMonitoramento(somaValor.toDouble()));
    entrega->set(QStringLiteral("Peso"), FormataSomaMonitoramento(somaPeso.toDouble()));
    entregas.push_back(std::move(entrega));
  }
  viagem.setObjects(QStringLiteral("Entregas"), std::move(entregas));
  viagem.set(QStringLiteral("Valor"), FormataSomaMonitoramento(somaViagem.toDouble()));
  if (inicio.isValid()) viagem.set(QStringLiteral("EstimativaInicio"), inicio);
  if (fim.isValid()) viagem.set(QStringLiteral("EstimativaFim"), fim);
  return true;
}

}  // namespace zorda::transport::integrations
