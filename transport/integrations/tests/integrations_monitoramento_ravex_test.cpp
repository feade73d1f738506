// Ravex at a scripted stub: the billed trip with its deliveries, invoices and items, its
// cancellation, the vehicle and the order sequences, the route return and the routing
// cancellation; the bytes each request carried and the rows written.
#include "monitoramentotest.h"

#include "platform/net/json.h"
#include "transport/integrations/testing/servicomonitoramento.h"

#include <QDateTime>
#include <QRegularExpression>

using zorda::net::JsonValue;
using zorda::transport::integrations::testing::ProvedorMonitoramento;
using zorda::ui::ScriptedMessages;
using zorda::ui::TMsgDlgType;

namespace {

// Wraps raw JSON text, so a string key brings its own quotes: ok("\"VF-1\"") yields
// {"success":true,"data":"VF-1"}. An argument without quotes goes out as an object, a number or
// null.
StubAnswer ok(const QByteArray& data) { return StubAnswer::json(200, "{\"success\":true,\"data\":" + data + "}"); }
// The refusal is in the body and not in the HTTP status, which stays 200. In the lookups it plays
// "not found", the answer that makes the screen go on to create the record.
StubAnswer nao() { return StubAnswer::json(200, "{\"success\":false,\"data\":null}"); }

// Base of the Ravex fixtures: one load of two orders, complete with invoices, items and Ravex keys
// for the master data. The derived fixtures take away keys or add rows to reach the paths where
// something has still to be sent.
class Ravex : public MonitoramentoTest {
 protected:
  // The base set-up has to run first, since the statements below update rows that it already
  // created (the load 9001, the equipment 501, the parameters).
  void SetUp() override {
    MonitoramentoTest::SetUp();
    configura(QStringLiteral("X"), {QStringLiteral("X")});
    // These ids come back in the request bodies: U-1 as unidadeId, EMB-1 as embarcadorId of the
    // trip and as remetenteId of each invoice.
    exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET ID_EMPRESA_RAVEX = 'U-1', ID_EMBARCADOR_RAVEX = 'EMB-1',"
                        " FRETE_PADRAO = '1'"));
    // The stored token is trusted: the runs send nothing to authenticate.
    exec(QStringLiteral("UPDATE ZORDA_MAT.INTEGRACAO_RECURSO SET PONTEIRO_INTEGRACAO = :p WHERE ID_INTEGRACAO_RECURSO = 90"),
         {{QStringLiteral("p"), QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"))}});
    // Resource name and path template, as the screen looks them up by name. A template with :names
    // has them replaced by keys obtained earlier, and one ending in "=" or "?" has the value or
    // the query appended: "/viagemfaturada?identificador=" becomes
    // "/viagemfaturada?identificador=9001". The texts are part of what the tests check, because
    // the expected targets are built from them.
    const QList<std::pair<const char*, const char*>> recursos = {
        {"localizarViagemFaturadaIdentificador", "/viagemfaturada?identificador="},
        {"enviarViagemFaturada", "/viagemfaturada"},
        {"localizarEntrega", "/entrega?viagem=:id_viagem_monitoramento&ponto=:id_integracao_ravex_pedido"},
        {"enviarEntregas", "/entrega?viagem=:id_viagem_monitoramento"},
        {"enviarNotasFiscais", "/notafiscal?viagem=:id_viagem_monitoramento&entrega=:id_entrega_monitoramento"},
        {"enviarItensNotasFiscais",
         "/notafiscal/item?viagem=:id_viagem_monitoramento&entrega=:id_entrega_monitoramento&nota=:id_integracao_monitoramento_nota"},
        {"cancelarViagemFaturada", "/viagemfaturada/cancelar?viagem=:id_viagem_monitoramento"},
        {"enviarTipoVeiculo", "/tipoveiculo"},
        {"localizarTransportadora", "/transportadora?cnpj="},
        {"enviarVeiculo", "/veiculo"},
        {"enviarGrupoReferencia", "/gruporeferencia"},
        {"obterEstado", "/estado?sigla=:sigla&pais=:pais"},
        {"obterCidade", "/cidade?estado=:estadoId&nome=:nome"},
        {"enviarPontoReferencia", "/pontoreferencia"},
        {"enviarProdutos", "/produto"},
        {"enviarPedido", "/pedido"},
        {"enviarItensPedido", "/pedido/item?pedido=:id_pedido"},
        {"obterRotas", "/rotas?"},
        {"obterItensRota", "/rotas/itens?rota=:id_rota"},
        {"cancelarRota", "/roteirizacao/cancelar?id=:roteiro_integracao_ravex"},
        {"cancelarPedido", "/roteirizacao/pedidos?id=:roteiro_integracao_ravex"},
    };
    // Incremented before use, so the 21 resources get the ids 301 to 321. A test that adds a
    // resource of its own has to stay outside that range, as the one with 399 does.
    int n = 300;
    // All resources hang on integration API 9 and start with the same old pointer. Only the route
    // tests depend on a pointer, and they overwrite the one of obterRotas.
    for (const auto& [nome, caminho] : recursos)
      exec(QStringLiteral("INSERT INTO ZORDA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO,"
                          " STORED_PROCEDURE, PONTEIRO_INTEGRACAO) VALUES (:r, 9, :n, :s, '01/01/2020 00:00:00')"),
           {{QStringLiteral("r"), ++n}, {QStringLiteral("n"), QString::fromLatin1(nome)},
            {QStringLiteral("s"), QString::fromLatin1(caminho)}});
    // The load: two clients (the second delivered at a place of its own), two orders, two authorised
    // NF-e of two and three items; the first covered by an authorised CT-e.
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.TIPO_CLIENTE (SEQUENCIAL_TIPO_CLIENTE, DESCRICAO) VALUES (1, 'Varejo')"));
    // Client 301 has coordinates of its own and no delivery place, so its delivery is expected at
    // -15.6 / -56.1.
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, SEQUENCIAL_TIPO_CLIENTE, CIDADE, UF,"
                        " BAIRRO, LATITUDE, LONGITUDE, ID_INTEGRACAO_RAVEX) VALUES (301, 'Mercado Norte', 1, 'Cuiabá', 'MT',"
                        " 'Centro', -15.6, -56.1, 'PR-301')"));
    // Client 302 has no coordinates: if the delivery place were ignored, the delivery would show
    // Cuiabá and Porto with no position.
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, RAZAO_SOCIAL, SEQUENCIAL_TIPO_CLIENTE, CIDADE, UF,"
                        " BAIRRO, ID_INTEGRACAO_RAVEX) VALUES (302, 'Açougue Sul', 1, 'Cuiabá', 'MT', 'Porto', 'PR-302')"));
    // The place supplies city, district and position of the delivery, while the reference point
    // stays the client's PR-302.
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.LOCAL_ENTREGA (SEQUENCIAL_LOCAL_ENTREGA, CODIGO_CLIENTE, CIDADE, UF, BAIRRO,"
                        " LATITUDE, LONGITUDE) VALUES (401, 302, 'Várzea Grande', 'MT', 'Cristo Rei', -15.65, -56.13)"));
    pedido(11, QString());
    pedido(12, QString());
    // Loading order 1 here and 2 for order 12. Deliveries leave in descending loading order, so
    // order 12 is sent first and gets sequence 1, the reverse of the order numbers.
    exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET CODIGO_CLIENTE = 301, ORDEM_CARREGAMENTO = 1 WHERE SEQUENCIAL_PEDIDO = 11"));
    exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET CODIGO_CLIENTE = 302, ORDEM_CARREGAMENTO = 2,"
                        " SEQUENCIAL_LOCAL_ENTREGA = 401 WHERE SEQUENCIAL_PEDIDO = 12"));
    // No WHERE clause: the fixture counts on a single load. The 320 returns as kmEstimado of the
    // trip.
    exec(QStringLiteral("UPDATE ZORDA_VEN.ROMANEIO SET KM_FINAL = 320, DATA_SAIDA = SYSDATE"));
    // The owner's key T-1 fills both transportadoraId and cooperativaId of the trip.
    exec(QStringLiteral("INSERT INTO ZORDA_FRO.PROPRIETARIO (CODIGO_PROPRIETARIO, DESCRICAO, ID_INTEGRACAO_RAVEX)"
                        " VALUES (1, 'Frota Própria', 'T-1')"));
    exec(QStringLiteral("UPDATE ZORDA_FRO.EQUIPAMENTO SET CODIGO_PROPRIETARIO = 1, ID_INTEGRACAO_RAVEX = 'V-501'"));
    // Outgoing invoice, order, weight and value. The figures differ so that the trip can prove it
    // adds them up: 100.5 + 50 = 150.5 for the weight, 1234.5 + 500 = 1734.5 for the value and 10
    // + 10 = 20 boxes.
    for (const auto& [ns, ped, peso, valor] : {std::tuple{801, 11, 100.5, 1234.5}, std::tuple{802, 12, 50.0, 500.0}}) {
      exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, CODIGO_EMPRESA,"
                          " SEQUENCIAL_ROMANEIO, VALOR_TOTAL, PESO_BRUTO, PESO_LIQUIDO, QUANTIDADE_VOLUMES)"
                          " VALUES (:s, :p, 1, 9001, :v, :b, :b, 10)"),
           {{QStringLiteral("s"), ns}, {QStringLiteral("p"), ped}, {QStringLiteral("v"), valor},
            {QStringLiteral("b"), peso}});
      // Ids and numbers are derived from the outgoing invoice: 801 gives the NF-e 5001 with number
      // 1001, and 802 gives 5002 with number 1002. The items inserted below refer to these ids
      // literally, so the offsets can't change alone.
      exec(QStringLiteral("INSERT INTO ZORDA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, SERIE,"
                          " NUMERO_DOCUMENTO, SEQUENCIAL_NOTA, TIPO_DOCUMENTO, PESO_BRUTO, PESO_LIQUIDO, VALOR_TOTAL,"
                          " QUANTIDADE_VOLUMES) VALUES (:id, 1, 'A', '1', :num, :s, 1, :b, :b, :v, 10)"),
           {{QStringLiteral("id"), ns + 4200}, {QStringLiteral("num"), ns + 200}, {QStringLiteral("s"), ns},
            {QStringLiteral("v"), valor}, {QStringLiteral("b"), peso}});
    }
    // Gross and net weight differ on purpose of the check on the item in boxes: 20.5 x 1.2 = 24.6,
    // whereas the net weight would give 22.55.
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, PESO_BRUTO,"
                        " PESO_LIQUIDO, ID_INTEGRACAO_RAVEX) VALUES (1, 100, 'Picanha', 1.2, 1.1, 'P-100')"));
    // Items 6001 and 6002 belong to invoice 5001, and 6003 to 6005 to invoice 5002. Only 6003 is
    // in CX; the others are in KG and take the quantity itself as weight.
    for (int item = 6001; item <= 6005; ++item)
      exec(QStringLiteral("INSERT INTO ZORDA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, CODIGO_PRODUTO, DESCRICAO,"
                          " QUANTIDADE, VALOR_UNITARIO, UNIDADE_MEDIDA, QUANTIDADE_VOLUMES)"
                          " VALUES (:i, :n, '100', 'Picanha', 20.5, 39.9, :u, 2)"),
           {{QStringLiteral("i"), item}, {QStringLiteral("n"), item <= 6002 ? 5001 : 5002},
            {QStringLiteral("u"), item == 6003 ? QStringLiteral("CX") : QStringLiteral("KG")}});
    // A fixed issue time lets the test compare dataEmissaoCte exactly: 14:03 is expected as 14:03
    // with a trailing Z, without a shift of time zone.
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.CTE (ID_CTE, CODIGO_EMPRESA, SITUACAO, NUMERO_DOCUMENTO, DATA_EMISSAO,"
                        " VALOR_TOTAL_CARGA) VALUES (1, 1, 'A', 555, TO_DATE('31/05/2026 14:03:00', 'dd/mm/yyyy hh24:mi:ss'),"
                        " 1234.5)"));
    // The link runs through the outgoing invoice 801 and not through the NF-e 5001. Invoice 802 is
    // left without a link, to cover the body without CT-e.
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.CTE_VIAGEM_PEDIDO (ID_CTE_VIAGEM_PEDIDO, ID_CTE, SEQUENCIAL_NOTA_SAIDA)"
                        " VALUES (1, 1, 801)"));
  }

  // "METHOD target" of every request the stub received, the address's base left out.
  QStringList pedidos() const {
    // mid(4) cuts the leading "/api" off the target. What remains is the raw target with its
    // percent-encoding, so the tests also check how values are escaped.
    QStringList out;
    for (const auto& r : stub.requests()) out << QString::fromLatin1(r.method + ' ' + r.target.mid(4));
    return out;
  }
  // Bodies in the order received, for one method and a path without its query. Calls that differ
  // only in the query, such as the items of two invoices, therefore land in one list. Callers use
  // value(0) where a missing request should show as an empty text instead of an invalid index.
  QStringList corpos(const QByteArray& metodo, const QString& caminho) const {
    QStringList out;
    for (const auto& r : stub.requests())
      if (r.method == metodo && r.path == caminho) out << QString::fromUtf8(r.body);
    return out;
  }
  // Both lookups answer "not found", so the trip and the deliveries have to be created. Where a
  // list of answers is given, they are used one per request: the first delivery posted is that of
  // order 12, hence E-12 before E-11, while invoices and items come in ascending order of their
  // ids.
  void roteiroViagem() {
    provedor.roteiro("GET", QStringLiteral("/api/viagemfaturada"), nao());
    provedor.roteiro("POST", QStringLiteral("/api/viagemfaturada"), ok("\"VF-1\""));
    provedor.roteiro("GET", QStringLiteral("/api/entrega"), nao());
    provedor.roteiro("POST", QStringLiteral("/api/entrega"), {ok("\"E-12\""), ok("\"E-11\"")});
    provedor.roteiro("POST", QStringLiteral("/api/notafiscal"), {ok("\"NF-1\""), ok("\"NF-2\"")});
    provedor.roteiro("POST", QStringLiteral("/api/notafiscal/item"),
                     {ok("\"IT-1\""), ok("\"IT-2\""), ok("\"IT-3\""), ok("\"IT-4\""), ok("\"IT-5\"")});
  }
  QString col(const QString& sql) { return scalar(sql); }

  ProvedorMonitoramento provedor{stub};
};

// ---------------------------------------------------------------- billed trip

TEST_F(Ravex, TripDeliveriesInvoicesAndItemsInOrderWithTheirKeys) {
  // The answers have to be in place before the button is pressed, since the whole sequence runs
  // inside the click.
  roteiroViagem();
  abre();
  tela->btn_EnviaClick(tela);
  // The list is compared as a whole, so an extra, a missing or a swapped call fails. The trip and
  // each delivery are looked up before they are posted; invoices and items are posted without a
  // lookup. Each level needs the key returned by the level above it, which is why no request can
  // move ahead of its parent.
  EXPECT_EQ(pedidos(), (QStringList{
                           "GET /viagemfaturada?identificador=9001",
                           "POST /viagemfaturada",
                           "GET /entrega?viagem=VF-1&ponto=PR-302",
                           "POST /entrega?viagem=VF-1",
                           "GET /entrega?viagem=VF-1&ponto=PR-301",
                           "POST /entrega?viagem=VF-1",
                           // each invoice and its items under the invoice's own delivery
                           "POST /notafiscal?viagem=VF-1&entrega=E-11",
                           "POST /notafiscal/item?viagem=VF-1&entrega=E-11&nota=NF-1",
                           "POST /notafiscal/item?viagem=VF-1&entrega=E-11&nota=NF-1",
                           "POST /notafiscal?viagem=VF-1&entrega=E-12",
                           "POST /notafiscal/item?viagem=VF-1&entrega=E-12&nota=NF-2",
                           "POST /notafiscal/item?viagem=VF-1&entrega=E-12&nota=NF-2",
                           "POST /notafiscal/item?viagem=VF-1&entrega=E-12&nota=NF-2",
                       }));
  // Checks each request and not just the first, since the header has to be set anew per call. It
  // also shows that the token already stored is the one in use.
  for (const auto& r : stub.requests())
    EXPECT_EQ(r.header("Authorization"), QByteArray("Bearer ") + kToken) << r.target.constData();
  // The trip: the server's time as estimate, the load's sums and the company's and vehicle's ids.
  QString viagem = corpos("POST", QStringLiteral("/api/viagemfaturada")).value(0);
  // The two estimates come from the clock and can't be compared literally. Their format and number
  // are checked first, then both are replaced by "D" so that the rest of the body can be compared
  // byte by byte.
  static const QRegularExpression datas(QStringLiteral("\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}Z"));
  EXPECT_EQ(viagem.count(datas), 2);
  viagem.replace(datas, QStringLiteral("D"));
  // The body is compared as text, so the order of the members and their JSON types count as well:
  // numbers travel as strings ("150.5"), flags as real booleans, and ids that are not known as
  // "0".
  EXPECT_EQ(viagem,
            QStringLiteral("{\"identificador\":\"9001\",\"estimativaInicio\":\"D\",\"estimativaFim\":\"D\","
                           "\"temperaturaMinima\":\"0\",\"temperaturaMaxima\":\"0\",\"produto\":\"\",\"observacoes\":\"\","
                           "\"tipo\":\"DIS\",\"pesoBrutoTotal\":\"150.5\",\"pesoLiquidoTotal\":\"150.5\",\"valor\":\"1734.5\","
                           "\"numeroOrdemCarregamento\":\"\",\"kmEstimado\":\"320\",\"quantidadeCaixas\":\"20\","
                           "\"possuiOrdemEspecial\":false,\"divisaoEmpresarial\":\"0\",\"computarIndicador\":true,"
                           "\"origemId\":\"0\",\"destinoId\":\"0\",\"tabelaFreteId\":\"0\",\"motoristaId\":\"0\","
                           "\"embarcadorId\":\"EMB-1\",\"unidadeId\":\"U-1\",\"cooperativaId\":\"T-1\","
                           "\"transportadoraId\":\"T-1\",\"veiculoId\":\"V-501\",\"viagemPlanejadaId\":\"0\","
                           "\"projetoId\":\"0\"}"));
  // Deliveries in descending loading order, the second at the client's own place.
  const QStringList entregas = corpos("POST", QStringLiteral("/api/entrega"));
  // ASSERT and not EXPECT, because the following lines index the list and must not run on a
  // shorter one.
  ASSERT_EQ(entregas.size(), 2);
  // This is order 12, on its delivery place: position and city come from place 401, weight 50 from
  // its one invoice. The city is sent joined with its state.
  EXPECT_EQ(entregas[0],
            QStringLiteral("{\"sequencia\":\"1\",\"quantidadeEstimadaNotasFiscais\":\"1\",\"latitude\":\"-15.65\","
                           "\"longitude\":\"-56.13\",\"dataEstimadaInicioEntrega\":null,\"dataEstimadaFimEntrega\":null,"
                           "\"pesoBruto\":\"50\",\"pesoLiquido\":\"50\",\"cubagem\":0,\"tipoCliente\":\"Varejo\","
                           "\"cidade\":\"Várzea Grande/MT\",\"bairro\":\"Cristo Rei\",\"pontoReferenciaId\":\"PR-302\","
                           "\"agendamentoDataHora\":null}"));
  EXPECT_TRUE(entregas[1].startsWith(QStringLiteral("{\"sequencia\":\"2\",\"quantidadeEstimadaNotasFiscais\":\"1\","
                                                    "\"latitude\":\"-15.6\",\"longitude\":\"-56.1\"")))
      << entregas[1].toStdString();
  // The invoice with a CT-e carries it; the other has no CT-e member at all.
  const QStringList notas = corpos("POST", QStringLiteral("/api/notafiscal"));
  // Stops the test before notas[1] is read when an invoice is missing.
  ASSERT_EQ(notas.size(), 2);
  // numeroPedido carries the delivery key returned earlier (E-11), not the number 11 of the order.
  // The CT-e members take the number, the date and the cargo value of the linked CT-e.
  EXPECT_EQ(notas[0],
            QStringLiteral("{\"sequencia\":\"1\",\"numero\":\"1001\",\"serie\":\"1\",\"tipoOperacao\":\"E\","
                           "\"estimativaInicio\":null,\"estimativaFim\":null,\"pesoBruto\":\"100.5\","
                           "\"pesoLiquido\":\"100.5\",\"cubagem\":0,\"valor\":\"1234.5\",\"quantidadeCaixas\":\"10\","
                           "\"observacoes\":null,\"numeroOrdem\":null,\"ordemEspecial\":false,\"numeroCte\":\"555\","
                           "\"dataEmissaoCte\":\"2026-05-31T14:03:00.000Z\",\"valorCte\":\"1234.5\","
                           "\"remetenteId\":\"EMB-1\",\"quantidadeEstimadaItens\":\"10\",\"gerenteId\":0,"
                           "\"supervisorId\":0,\"vendedorId\":0,\"numeroPedido\":\"E-11\"}"));
  // The text "Cte" occurs in numeroCte, dataEmissaoCte and valorCte, so one search proves that
  // none of the three was written, not even as null.
  EXPECT_FALSE(notas[1].contains(QStringLiteral("Cte"))) << notas[1].toStdString();
  EXPECT_TRUE(notas[1].endsWith(QStringLiteral("\"numeroPedido\":\"E-12\"}")));
  const QStringList itens = corpos("POST", QStringLiteral("/api/notafiscal/item"));
  ASSERT_EQ(itens.size(), 5);
  // For an item in KG the quantity 20.5 goes out as gross and net weight, while the member
  // quantidade takes the number of volumes, 2. The sequence starts at 1, and the product is
  // referred to by its Ravex key P-100.
  EXPECT_EQ(itens[0], QStringLiteral("{\"sequencia\":\"1\",\"prioridade\":\"1\",\"referenciaItem\":\"100\","
                                     "\"descricaoItem\":\"Picanha\",\"unidade\":\"KG\",\"valorUnitario\":\"39.9\","
                                     "\"quantidade\":\"2\",\"pesoBruto\":\"20.5\",\"pesoLiquido\":\"20.5\","
                                     "\"validoAte\":null,\"dataFabricacao\":null,\"produtoId\":\"P-100\"}"));
  // A unit other than KG weighs its quantity times the product's gross weight.
  EXPECT_TRUE(itens[2].contains(QStringLiteral("\"unidade\":\"CX\",\"valorUnitario\":\"39.9\",\"quantidade\":\"2\","
                                               "\"pesoBruto\":\"24.6\"")))
      << itens[2].toStdString();
  // Every key stored on its own row.
  EXPECT_EQ(col(QStringLiteral("SELECT ID_VIAGEM_MONITORAMENTO FROM ZORDA_VEN.ROMANEIO")), QStringLiteral("VF-1"));
  // The row id is put beside its key, so a key saved on the wrong row or not saved at all shows in
  // the text: a missing one would read "11=".
  EXPECT_EQ(col(QStringLiteral("SELECT LISTAGG(SEQUENCIAL_PEDIDO || '=' || ID_ENTREGA_MONITORAMENTO, ',') WITHIN GROUP"
                               " (ORDER BY SEQUENCIAL_PEDIDO) FROM ZORDA_VEN.PEDIDO")),
            QStringLiteral("11=E-11,12=E-12"));
  EXPECT_EQ(col(QStringLiteral("SELECT LISTAGG(ID_NOTA_FISCAL || '=' || ID_INTEGRACAO_MONITORAMENTO, ',') WITHIN GROUP"
                               " (ORDER BY ID_NOTA_FISCAL) FROM ZORDA_NFE.NOTA_FISCAL")),
            QStringLiteral("5001=NF-1,5002=NF-2"));
  EXPECT_EQ(col(QStringLiteral("SELECT LISTAGG(ID_ITEM_NOTA || '=' || ID_INTEGRACAO_MONITORAMENTO, ',') WITHIN GROUP"
                               " (ORDER BY ID_ITEM_NOTA) FROM ZORDA_NFE.ITEM_NOTA")),
            QStringLiteral("6001=IT-1,6002=IT-2,6003=IT-3,6004=IT-4,6005=IT-5"));
  EXPECT_TRUE(linhas().contains(QStringLiteral("Notas Fiscal Concluída")));

  // A second press finds every key and posts nothing.
  stub.clearRequests();
  // The lookup now answers with an object that has an id, where the creation answered with a bare
  // string. The new script takes the place of the earlier one for the same method and path.
  provedor.roteiro("GET", QStringLiteral("/api/viagemfaturada"), ok("{\"id\":\"VF-1\"}"));
  // The memo is emptied so that the lines checked below can only come from the second press.
  tela->memoRetorno->Clear();
  tela->btn_EnviaClick(tela);
  // The test does not fix which lookups are repeated, only that nothing is created twice.
  for (const auto& r : stub.requests()) EXPECT_EQ(r.method, QByteArray("GET")) << r.target.constData();
  const QStringList l = linhas();
  // The texts are UTF-8 literals with accents, so they are converted with fromUtf8 before the
  // comparison. First and last item are named to show that the run went through the whole list.
  for (const char* t : {"Viagem já está integrado com Ravex", "Entrega do pedido: 12 já está integrado com Ravex",
                        "Entrega do pedido: 11 já está integrado com Ravex",
                        "Nota Fiscal Documento: 1001 Série: 1 já está integrado com Ravex",
                        "Item Nota Fiscal: 6001 já está integrado com Ravex",
                        "Item Nota Fiscal: 6005 já está integrado com Ravex", "Notas Fiscal Concluída"})
    EXPECT_TRUE(l.contains(QString::fromUtf8(t))) << t;
}

// A cancelled load (upper-case "C") is neither a trip nor has deliveries, invoices or items.
TEST_F(Ravex, CancelledLoadIsNoTrip) {
  exec(QStringLiteral("UPDATE ZORDA_VEN.ROMANEIO SET SITUACAO = 'C'"));
  abre();
  tela->vCodigoEmpresa = 1;
  // The datasets are opened directly, without the button, so that the filter on the load's state
  // is tested in each query and not only in the first one. Closing comes first, because the new
  // parameter values take effect on the next open.
  for (auto* q : {&tela->Q_ViagemFaturada, &tela->Q_Entregas, &tela->Q_NotasFiscais}) {
    q->close();
    q->paramByName(QStringLiteral("codigo_empresa")).setAsInteger(1);
    q->paramByName(QStringLiteral("sequencial_romaneio")).setAsFloat(9001);
    q->open();
    EXPECT_TRUE(q->isEmpty()) << q->name.toStdString();
  }
  tela->Q_ItensNotasFiscais.close();
  // Invoice 5001 does have two items, 6001 and 6002, so an empty result can only come from the
  // cancelled load.
  tela->Q_ItensNotasFiscais.paramByName(QStringLiteral("id_nota_fiscal")).setAsFloat(5001);
  tela->Q_ItensNotasFiscais.paramByName(QStringLiteral("sequencial_romaneio")).setAsFloat(9001);
  // Company 0 does not restrict by company, which rules out a wrong company as the reason for the
  // empty result.
  tela->Q_ItensNotasFiscais.paramByName(QStringLiteral("codigo_empresa")).setAsInteger(0);
  tela->Q_ItensNotasFiscais.open();
  EXPECT_TRUE(tela->Q_ItensNotasFiscais.isEmpty());
}

// Company 0 stands for any company in the load datasets.
TEST_F(Ravex, CompanyZeroIsAnyCompany) {
  abre();
  // Both invoices belong to company 1: 0 and 1 find two rows, and 2 finds none, which shows that 0
  // is a special case and not just a filter left out.
  for (int empresa : {0, 1, 2}) {
    tela->Q_NotasFiscais.close();
    tela->Q_NotasFiscais.paramByName(QStringLiteral("codigo_empresa")).setAsInteger(empresa);
    tela->Q_NotasFiscais.paramByName(QStringLiteral("sequencial_romaneio")).setAsFloat(9001);
    tela->Q_NotasFiscais.open();
    EXPECT_EQ(tela->Q_NotasFiscais.recordCount(), empresa == 2 ? 0 : 2) << empresa;
  }
}

// The user answers Yes in each case below. What varies is the server's answer, and only a clear
// success may remove the keys: without them the trip could no longer be addressed at Ravex.
TEST_F(Ravex, CancelClearsEveryKeyOnlyWhenConfirmed) {
  exec(QStringLiteral("UPDATE ZORDA_VEN.ROMANEIO SET ID_VIAGEM_MONITORAMENTO = 'VF-1'"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET ID_ENTREGA_MONITORAMENTO = 'E-' || SEQUENCIAL_PEDIDO"));
  exec(QStringLiteral("UPDATE ZORDA_NFE.NOTA_FISCAL SET ID_INTEGRACAO_MONITORAMENTO = 'NF'"));
  exec(QStringLiteral("UPDATE ZORDA_NFE.ITEM_NOTA SET ID_INTEGRACAO_MONITORAMENTO = 'IT'"));
  // COUNT of a column skips nulls, so the text gives the keys left on trip, orders, invoices and
  // items. With all of them in place it reads 1/2/2/5, and after a full clean-up 0/0/0/0.
  auto chaves = [&] {
    return col(QStringLiteral(
        "SELECT (SELECT COUNT(ID_VIAGEM_MONITORAMENTO) FROM ZORDA_VEN.ROMANEIO) || '/' ||"
        " (SELECT COUNT(ID_ENTREGA_MONITORAMENTO) FROM ZORDA_VEN.PEDIDO) || '/' ||"
        " (SELECT COUNT(ID_INTEGRACAO_MONITORAMENTO) FROM ZORDA_NFE.NOTA_FISCAL) || '/' ||"
        " (SELECT COUNT(ID_INTEGRACAO_MONITORAMENTO) FROM ZORDA_NFE.ITEM_NOTA) FROM DUAL"));
  };
  // One answer of the server, with the keys expected to remain and the last line expected in the
  // memo.
  struct Caso {
    StubAnswer resposta;
    QString chaves;
    QString ultima;  // the last line, empty: no line after the progress
  };
  // The three outcomes: a success member that is no boolean keeps the keys and adds no line, a
  // refusal keeps them and shows the raw answer in red, and a success clears them. The success has
  // to stay last, because the earlier cases need the keys, VF-1 in the target included.
  const Caso casos[] = {
      {StubAnswer::json(200, "{\"success\":\"talvez\"}"), QStringLiteral("1/2/2/5"), QString()},
      {StubAnswer::json(200, "{\"success\":false,\"data\":\"recusado\"}"), QStringLiteral("1/2/2/5"),
       QStringLiteral("{\"success\":false,\"data\":\"recusado\"}")},
      {ok("\"cancelada\""), QStringLiteral("0/0/0/0"), QStringLiteral("Viagem Faturada cancelada com sucesso")},
  };
  abre();
  for (const Caso& c : casos) {
    // Created anew for each case, so that each press has to ask for confirmation once more.
    ScriptedMessages mensagens;
    mensagens.expectMessage(TMsgDlgType::mtConfirmation, QStringLiteral("Atenção! Confirma o cancelamento?!"), mrYes);
    stub.clearRequests();
    // Replaces the answer of the previous case before the click that consumes it.
    provedor.roteiro("PUT", QStringLiteral("/api/viagemfaturada/cancelar"), c.resposta);
    tela->memoRetorno->Clear();
    tela->btnCancelaClick(tela);
    // Has to hold before lastRequest is read; it also shows that the cancellation is one single
    // call, without one per delivery or invoice.
    ASSERT_EQ(stub.requestCount(), 1);
    EXPECT_EQ(stub.lastRequest().target, QByteArray("/api/viagemfaturada/cancelar?viagem=VF-1"));
    EXPECT_EQ(stub.lastRequest().body, QByteArray("{\"motivoId\":20020}"));
    EXPECT_EQ(chaves(), c.chaves);
    const QStringList l = linhas();
    // An empty expected text stands for the progress line, which is then still the last one.
    EXPECT_EQ(l.last(), c.ultima.isEmpty() ? QStringLiteral("Cancelando Viagem Faturada") : c.ultima);
    // Only the raw JSON answer begins with a brace, so the colour is checked for the refusal
    // alone.
    if (c.ultima.startsWith(u'{')) {
      EXPECT_EQ(cor(int(l.size()) - 1), TF_IntegracaoMonitoramentoViagens::corVermelho());
    }
    // An empty text means that the scripted confirmation was asked for as expected.
    EXPECT_EQ(mensagens.verify(), QString());
  }
}

// ---------------------------------------------------------------- vehicle

class RavexVeiculo : public Ravex {
 protected:
  // Starts from the full load data and then takes the Ravex keys away from the vehicle and its
  // owner, so that type, carrier and vehicle each have to be handled.
  void SetUp() override {
    Ravex::SetUp();
    // Capacity in kilograms and in cubic metres have distinct values, so the bodies show which one
    // lands in peso (14000) and which in cubagem (42.5).
    exec(QStringLiteral("INSERT INTO ZORDA_FRO.TIPO_FROTA (CODIGO_TIPO, DESCRICAO, CAPACIDADE_M3, CAPACIDADE_KG)"
                        " VALUES (7, 'Truck', 42.5, 14000)"));
    exec(QStringLiteral("UPDATE ZORDA_FRO.EQUIPAMENTO SET CODIGO_TIPO = 7, TARA_KG = 6500.5, NUMERO_PATRIMONIO = 'F-12',"
                        " ID_INTEGRACAO_RAVEX = NULL"));
    // The tax number keeps its punctuation: the slash makes the escaping in the lookup's query
    // visible.
    exec(QStringLiteral("UPDATE ZORDA_FRO.PROPRIETARIO SET ID_INTEGRACAO_RAVEX = NULL, CNPJ_CPF = '16.039.284/0001-60'"));
  }
  // The vehicle code is set after opening, since the screen object has to exist first, and the
  // button reads it from there.
  void envia() {
    abre();
    tela->vCodigoEquipamento = 501;
    tela->btnEnviaCargaClick(tela);
  }
};

TEST_F(RavexVeiculo, TypeOwnerAndVehicleWithKilogramsAsWeight) {
  provedor.roteiro("POST", QStringLiteral("/api/tipoveiculo"), ok("\"TV-7\""));
  // Here the carrier is unknown to Ravex as well. The vehicle is still sent, with an empty
  // transportadoraId.
  provedor.roteiro("GET", QStringLiteral("/api/transportadora"), nao());
  provedor.roteiro("POST", QStringLiteral("/api/veiculo"), ok("\"V-9\""));
  envia();
  // The slash of the tax number arrives as %2F, while dots and hyphen stay as they are. The type
  // comes first because its new key is needed in the vehicle's body.
  EXPECT_EQ(pedidos(), (QStringList{"POST /tipoveiculo", "GET /transportadora?cnpj=16.039.284%2F0001-60",
                                    "POST /veiculo"}));
  EXPECT_EQ(corpos("POST", QStringLiteral("/api/tipoveiculo")).value(0),
            QStringLiteral("{\"nome\":\"Frota Própria\",\"peso\":\"14000\",\"cubagem\":\"42.5\",\"tara\":\"6500.5\","
                           "\"descricao\":\"\",\"ehCavalo\":false}"));
  // tipoVeiculoId holds TV-7, the key answered a moment earlier and not one present in the
  // fixture.
  EXPECT_EQ(corpos("POST", QStringLiteral("/api/veiculo")).value(0),
            QStringLiteral("{\"transportadoraId\":\"\",\"tipoVeiculoId\":\"TV-7\",\"frota\":\"F-12\",\"placa\":\"ABC 1D23\","
                           "\"peso\":\"14000\",\"cubagem\":\"42.5\",\"tara\":\"6500.5\",\"eixos\":\"3\",\"spot\":false,"
                           "\"estrangeiro\":false}"));
  EXPECT_TRUE(linhas().contains(QStringLiteral("Transportadora não localizada")));
  // Both new keys are stored locally, the type's and the vehicle's, so a later run can use them
  // instead of sending again.
  EXPECT_EQ(col(QStringLiteral("SELECT ID_INTEGRACAO_RAVEX FROM ZORDA_FRO.TIPO_FROTA")), QStringLiteral("TV-7"));
  EXPECT_EQ(col(QStringLiteral("SELECT ID_INTEGRACAO_RAVEX FROM ZORDA_FRO.EQUIPAMENTO")), QStringLiteral("V-9"));
}

TEST_F(RavexVeiculo, KeyedTypeNoTaxNumberFoundCarrierAndAxles) {
  // Each case sets the state of type, owner and carrier and names the requests that should follow
  // from it.
  struct Caso {
    const char* rodado;
    // A type with a key is not posted, and an owner without a tax number is not looked up. The
    // third flag chooses the answer of the carrier lookup.
    bool tipoComId, semCnpj, transportadoraAchada;
    QStringList pedidos;
    // Null when the case posts no vehicle, so there is no body to look into.
    const char* eixos;  // of the vehicle sent
  };
  // TIPO_RODADO decides the axles: 02 and 05 give 2, and 04 gives 3. In the last case the carrier
  // is found; that run stores its key and posts no vehicle.
  const Caso casos[] = {
      {"02", true, true, false, {"POST /veiculo"}, "2"},
      {"05", true, true, false, {"POST /veiculo"}, "2"},
      {"04", true, false, false, {"GET /transportadora?cnpj=16.039.284%2F0001-60", "POST /veiculo"}, "3"},
      {"03", false, false, true, {"POST /tipoveiculo", "GET /transportadora?cnpj=16.039.284%2F0001-60"}, nullptr},
  };
  provedor.roteiro("POST", QStringLiteral("/api/tipoveiculo"), ok("\"TV-7\""));
  provedor.roteiro("POST", QStringLiteral("/api/veiculo"), ok("\"V-9\""));
  for (const Caso& c : casos) {
    stub.clearRequests();
    // The previous case stored V-9 on the vehicle, so the key is removed each time to begin again
    // from a vehicle unknown to Ravex.
    exec(QStringLiteral("UPDATE ZORDA_FRO.EQUIPAMENTO SET ID_INTEGRACAO_RAVEX = NULL, TIPO_RODADO = :r"),
         {{QStringLiteral("r"), QString::fromLatin1(c.rodado)}});
    // An empty QVariant is bound as NULL, which stands for a type not yet registered.
    exec(QStringLiteral("UPDATE ZORDA_FRO.TIPO_FROTA SET ID_INTEGRACAO_RAVEX = :t"),
         {{QStringLiteral("t"), c.tipoComId ? QVariant(QStringLiteral("TV-1")) : QVariant()}});
    exec(QStringLiteral("UPDATE ZORDA_FRO.PROPRIETARIO SET ID_INTEGRACAO_RAVEX = NULL, CNPJ_CPF = :c"),
         {{QStringLiteral("c"), c.semCnpj ? QVariant() : QVariant(QStringLiteral("16.039.284/0001-60"))}});
    // The found carrier comes as an object with an id, unlike the bare strings returned by the
    // creations.
    provedor.roteiro("GET", QStringLiteral("/api/transportadora"),
                     c.transportadoraAchada ? StubAnswer::json(200, "{\"success\":true,\"data\":{\"id\":\"T-88\"}}") : nao());
    envia();
    EXPECT_EQ(pedidos(), c.pedidos) << c.rodado;
    if (c.eixos) {
      EXPECT_TRUE(corpos("POST", QStringLiteral("/api/veiculo")).value(0).contains(
          QStringLiteral("\"eixos\":\"%1\"").arg(QLatin1String(c.eixos))))
          << c.rodado;
    }
    // Besides the flag on the screen, the key T-88 has to reach the owner's row.
    if (c.transportadoraAchada) {
      EXPECT_EQ(col(QStringLiteral("SELECT ID_INTEGRACAO_RAVEX FROM ZORDA_FRO.PROPRIETARIO")), QStringLiteral("T-88"));
      EXPECT_TRUE(tela->vExisteTransportadora);
    }
  }
}

// A vehicle code no equipment carries: a red line naming it, nothing sent, nothing logged.
TEST_F(RavexVeiculo, UnknownVehicleShowsRedAndSendsNothing) {
  // The answers are scripted although none should be used: a request sent by mistake would then
  // succeed and leave TV-7 on the vehicle type, which the last check would notice.
  provedor.roteiro("POST", QStringLiteral("/api/tipoveiculo"), ok("\"TV-7\""));
  provedor.roteiro("GET", QStringLiteral("/api/transportadora"), nao());
  provedor.roteiro("POST", QStringLiteral("/api/veiculo"), ok("\"V-9\""));
  abre();
  // Anything sent while the screen was opening is dropped, so the check below concerns the button
  // alone.
  stub.clearRequests();
  tela->vCodigoEquipamento = 777;
  tela->btnEnviaCargaClick(tela);
  EXPECT_TRUE(stub.requests().isEmpty());
  const QStringList l = linhas();
  // indexOf gives -1 for a missing line. The assertion after it stops there, since the position is
  // then used to read the line's colour.
  const int i = int(l.indexOf(QStringLiteral("Atenção! Veículo 777 não encontrado no cadastro de equipamentos.")));
  ASSERT_GE(i, 0) << l.join(u'|').toStdString();
  EXPECT_EQ(cor(i), TF_IntegracaoMonitoramentoViagens::corVermelho());
  EXPECT_EQ(logs(), QStringLiteral("0"));
  EXPECT_EQ(col(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FRO.TIPO_FROTA WHERE ID_INTEGRACAO_RAVEX IS NOT NULL")),
            QStringLiteral("0"));
}

// The vehicle update (called by no action) addresses the vehicle's own Ravex id.
TEST_F(RavexVeiculo, UpdateAddressesTheVehicleItself) {
  // A slash inside the key makes the escaping visible: V/501 has to arrive as V%2F501 and not as a
  // further path segment.
  exec(QStringLiteral("UPDATE ZORDA_FRO.EQUIPAMENTO SET ID_INTEGRACAO_RAVEX = 'V/501'"));
  exec(QStringLiteral("UPDATE ZORDA_FRO.PROPRIETARIO SET ID_INTEGRACAO_RAVEX = 'T-1'"));
  // The common resource list has no entry for the update, so this test adds its own, with an id
  // clear of 301 to 321.
  exec(QStringLiteral("INSERT INTO ZORDA_MAT.INTEGRACAO_RECURSO (ID_INTEGRACAO_RECURSO, ID_INTEGRACAO_API, NOME_RECURSO,"
                      " STORED_PROCEDURE) VALUES (399, 9, 'alterarVeiculo', '/veiculo?id=')"));
  provedor.roteiro("PUT", QStringLiteral("/api/veiculo"), ok("\"V-502\""));
  abre();
  // The update receives only the resource name and the API id. The vehicle itself comes from the
  // row on which Q_Veiculo stands, so the dataset has to be open before the call.
  tela->Q_Veiculo.close();
  tela->Q_Veiculo.paramByName(QStringLiteral("CODIGO_EQUIPAMENTO")).setAsFloat(501);
  tela->Q_Veiculo.open();
  EXPECT_TRUE(tela->alterarVeiculoRavex(QStringLiteral("alterarVeiculo"), 9));
  EXPECT_EQ(pedidos(), QStringList{QStringLiteral("PUT /veiculo?id=V%2F501")});
  // The type has no Ravex key in this fixture, so tipoVeiculoId is empty; the update does not
  // register the type first.
  EXPECT_EQ(stub.lastRequest().body, QByteArray("{\"tipoVeiculoId\":\"\",\"frota\":\"F-12\",\"peso\":\"14000\","
                                                "\"cubagem\":\"42.5\",\"tara\":\"6500.5\",\"spot\":true}"));
  // The key in the answer replaces the old one, even though the vehicle was addressed by V/501.
  EXPECT_EQ(col(QStringLiteral("SELECT ID_INTEGRACAO_RAVEX FROM ZORDA_FRO.EQUIPAMENTO")), QStringLiteral("V-502"));
}

// ---------------------------------------------------------------- orders

class RavexPedidos : public Ravex {
 protected:
  // Prepares an order for which Ravex knows nothing yet, so that one press has to go through the
  // whole chain from client type to order items.
  void SetUp() override {
    Ravex::SetUp();
    // Order 21 of client 301 (no Ravex ids for its type, state, city, itself), two products.
    exec(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET ID_INTEGRACAO_RAVEX = NULL, E_MAIL = 'compras@norte.com.br',"
                        " CGC = '12.345.678/0001-90', CEP = '78000-100', ENDERECO = 'Rua A', NUMERO = '12'"
                        " WHERE CODIGO_CLIENTE = 301"));
    pedido(21, QString(), QString(), 0);
    // Fixed dates, so that both times in the order's body can be compared literally.
    exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET CODIGO_CLIENTE = 301, VALOR = 850.75, OBSERVACAO = 'Entregar cedo',"
                        " DATA_ENTREGA = TO_DATE('02/06/2026 08:00:00', 'dd/mm/yyyy hh24:mi:ss'),"
                        " DATA_EMISSAO = TO_DATE('31/05/2026 14:03:00', 'dd/mm/yyyy hh24:mi:ss') WHERE SEQUENCIAL_PEDIDO = 21"));
    // Runs before the second product is inserted and therefore touches product 100 only. Neither
    // of the two has a Ravex key afterwards.
    exec(QStringLiteral("UPDATE ZORDA_VEN.PRODUTO SET ID_INTEGRACAO_RAVEX = NULL, UNIDADE_MEDIDA_INDEA = 'KG'"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, PESO_BRUTO,"
                        " PESO_LIQUIDO, UNIDADE_MEDIDA_INDEA) VALUES (2, 200, 'Alcatra', 1, 1, 'KG')"));
    // The first item holds the product with the higher code, 200. Order by item and order by
    // product code are thus opposite, and the test can tell which one decides: the weight of the
    // order follows the lowest code, 12.25, and not this first item's 30.5.
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO,"
                        " CODIGO_PRODUTO, QUANTIDADE, VALOR_UNITARIO) VALUES (2101, 21, 2, 200, 30.5, 29.9)"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO,"
                        " CODIGO_PRODUTO, QUANTIDADE, VALOR_UNITARIO) VALUES (2102, 21, 1, 100, 12.25, 59.9)"));
  }
  // Successful answers for the whole chain. State and city answer with numeric ids inside an
  // object, and the creations with bare strings. The products are answered in the order of the
  // items, so product 200 gets P-1 and product 100 gets P-2.
  void roteiroPedidos() {
    provedor.roteiro("POST", QStringLiteral("/api/gruporeferencia"), ok("\"GR-1\""));
    provedor.roteiro("GET", QStringLiteral("/api/estado"), StubAnswer::json(200, "{\"success\":true,\"data\":{\"id\":51}}"));
    provedor.roteiro("GET", QStringLiteral("/api/cidade"),
                     StubAnswer::json(200, "{\"success\":true,\"data\":{\"id\":5103403}}"));
    provedor.roteiro("POST", QStringLiteral("/api/pontoreferencia"), ok("\"PR-9\""));
    provedor.roteiro("POST", QStringLiteral("/api/produto"), {ok("\"P-1\""), ok("\"P-2\"")});
    provedor.roteiro("POST", QStringLiteral("/api/pedido"), ok("\"PD-21\""));
    provedor.roteiro("POST", QStringLiteral("/api/pedido/item"), {ok("\"IP-1\""), ok("\"IP-2\"")});
  }
  // The button takes its orders from the rows under key 1 of this table, so a test selects an
  // order by inserting it there before the click.
  void seleciona(int pedido) {
    exec(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, :p)"), {{QStringLiteral("p"), pedido}});
  }
  void envia() {
    abre();
    tela->btnEnviaPedidosClick(tela);
  }
};

TEST_F(RavexPedidos, NothingUnderKeyOneDoesNothing) {
  // Without a selected order the run ends after the authentication step, which itself sends
  // nothing because the stored token is still valid.
  envia();
  EXPECT_EQ(stub.requestCount(), 0);
  EXPECT_EQ(linhas(), QStringList{QStringLiteral("Executando Autenticação")});
}

TEST_F(RavexPedidos, EverythingRavexLacksInOrderThenTheIntegrationRow) {
  roteiroPedidos();
  seleciona(21);
  envia();
  // Each step supplies what a later one needs: the client type and the city go into the reference
  // point, the reference point into the order, and the order's key PD-21 into the path of its
  // items. The á of the city is escaped as its two UTF-8 bytes, %C3%A1.
  EXPECT_EQ(pedidos(), (QStringList{"POST /gruporeferencia", "GET /estado?sigla=MT&pais=Brasil",
                                    // the city looked up under the state id just stored
                                    "GET /cidade?estado=51&nome=Cuiab%C3%A1", "POST /pontoreferencia", "POST /produto",
                                    "POST /produto", "POST /pedido", "POST /pedido/item?pedido=PD-21",
                                    "POST /pedido/item?pedido=PD-21"}));
  EXPECT_EQ(corpos("POST", QStringLiteral("/api/gruporeferencia")).value(0), QStringLiteral("{\"nome\":\"Varejo\"}"));
  // The postal code loses its hyphen (78000-100 becomes 78000100), while the tax number keeps its
  // punctuation. Street and number are joined as "Rua A, 12". GR-1 and 5103403 are keys fetched
  // earlier in the same run.
  EXPECT_EQ(corpos("POST", QStringLiteral("/api/pontoreferencia")).value(0),
            QStringLiteral("{\"codigo\":\"301\",\"tipoPessoa\":\"F\",\"cnPjCpf\":\"12.345.678/0001-90\","
                           "\"numeroIdentificacao\":\"\",\"nome\":\"Mercado Norte\",\"telefone\":\"\","
                           "\"email\":\"compras@norte.com.br\",\"contato\":\"compras@norte.com.br\","
                           "\"endereco\":\"Rua A, 12\",\"complemento\":\"\",\"bairro\":\"Centro\",\"cep\":\"78000100\","
                           "\"latitude\":\"-15.6\",\"longitude\":\"-56.1\",\"grupoReferenciaId\":\"GR-1\","
                           "\"cidadeId\":\"5103403\"}"));
  // The order's weights are those of its product with the lowest code (100: 12,25 kg), not the
  // 42,75 of both products.
  EXPECT_EQ(corpos("POST", QStringLiteral("/api/pedido")).value(0),
            QStringLiteral("{\"numero\":\"21\",\"estimativaEntrega\":\"2026-06-02T08:00:00.000Z\","
                           "\"dataPedido\":\"2026-05-31T14:03:00.000Z\",\"pesoBruto\":\"12.25\",\"pesoLiquido\":\"12.25\","
                           "\"valorPedido\":\"850.75\",\"observacoes\":\"Entregar cedo\",\"unidadeId\":\"U-1\","
                           "\"pontoReferenciaId\":\"PR-9\"}"));
  // Item 2101 is the first one sent and refers to P-1, which confirms that the product's new key
  // was read back before the items went out.
  EXPECT_EQ(corpos("POST", QStringLiteral("/api/pedido/item")).value(0),
            QStringLiteral("{\"quantidade\":\"30.5\",\"valorUnitario\":\"29.9\",\"produtoId\":\"P-1\"}"));
  // The ids of state and city are kept on the client, so the next run needs no lookup for them.
  EXPECT_EQ(col(QStringLiteral("SELECT ID_UF_RAVEX || '/' || ID_CIDADE_RAVEX || '/' || ID_INTEGRACAO_RAVEX"
                               " FROM ZORDA_FIN.CLIENTE WHERE CODIGO_CLIENTE = 301")),
            QStringLiteral("51/5103403/PR-9"));
  EXPECT_EQ(col(QStringLiteral("SELECT ID_INTEGRACAO_RAVEX FROM ZORDA_FIN.TIPO_CLIENTE")), QStringLiteral("GR-1"));
  EXPECT_EQ(col(QStringLiteral("SELECT ID_INTEGRACAO_RAVEX FROM ZORDA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 21")),
            QStringLiteral("PD-21"));
  EXPECT_EQ(col(QStringLiteral("SELECT LISTAGG(ID_INTEGRACAO_RAVEX, ',') WITHIN GROUP (ORDER BY SEQUENCIAL_ITEM_PEDIDO)"
                               " FROM ZORDA_VEN.ITEM_PEDIDO")),
            QStringLiteral("IP-1,IP-2"));
  // The columns joined without a separator: order 21, then F, E and API.
  EXPECT_EQ(col(QStringLiteral("SELECT SEQUENCIAL_PEDIDO || SITUACAO_PEDIDO || SITUACAO_INTEGRACAO || NOME_ARQUIVO"
                               " FROM ZORDA_VEN.PEDIDO_INTEGRACAO")),
            QStringLiteral("21FEAPI"));
  EXPECT_TRUE(linhas().contains(QStringLiteral("Pedido 21 integrado com sucesso...")));

  // Everything keyed: only the integration row is updated, nothing sent.
  exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO_INTEGRACAO SET SITUACAO_INTEGRACAO = 'P'"));
  // The row was set to P just before, so the E found below has to come from this second press and
  // can't be a leftover of the first.
  stub.clearRequests();
  tela->memoRetorno->Clear();
  tela->btnEnviaPedidosClick(tela);
  EXPECT_EQ(stub.requestCount(), 0);
  // Grouped by state, the result "1E" means one single row. A second row for the order would
  // change the count.
  EXPECT_EQ(col(QStringLiteral("SELECT COUNT(*) || SITUACAO_INTEGRACAO FROM ZORDA_VEN.PEDIDO_INTEGRACAO"
                               " GROUP BY SITUACAO_INTEGRACAO")),
            QStringLiteral("1E"));
  EXPECT_TRUE(linhas().contains(QStringLiteral("Cidade e Estado já parametrizados...")));
  EXPECT_TRUE(linhas().contains(QStringLiteral("Pedido 21 integrado com sucesso...")));
}

// A product on two items of the order goes to Ravex once.
TEST_F(RavexPedidos, ProductOfTwoItemsSentOnce) {
  roteiroPedidos();
  // A third item with product 200, which item 2101 already has. The order then has three items but
  // still two products.
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO,"
                      " CODIGO_PRODUTO, QUANTIDADE, VALOR_UNITARIO) VALUES (2103, 21, 2, 200, 4, 29.9)"));
  // Takes the place of the two answers set by roteiroPedidos, as the run now posts three items.
  provedor.roteiro("POST", QStringLiteral("/api/pedido/item"), {ok("\"IP-1\""), ok("\"IP-2\""), ok("\"IP-3\"")});
  seleciona(21);
  envia();
  // Two product posts for three items: the key saved after the first one keeps the product from
  // being sent again.
  EXPECT_EQ(corpos("POST", QStringLiteral("/api/produto")).size(), 2);
  EXPECT_EQ(corpos("POST", QStringLiteral("/api/pedido/item")).size(), 3);
  EXPECT_EQ(col(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.PEDIDO_INTEGRACAO")), QStringLiteral("1"));
}

TEST_F(RavexPedidos, CityWithoutRavexIdStopsBeforeTheReferencePoint) {
  roteiroPedidos();
  // Has to come after roteiroPedidos, whose city answer it replaces. The lookup succeeds but has
  // no id, which is a different case from a refusal.
  provedor.roteiro("GET", QStringLiteral("/api/cidade"), StubAnswer::json(200, "{\"success\":true,\"data\":{\"id\":null}}"));
  seleciona(21);
  envia();
  // The run ends at the city, before the reference point that would need its id, so neither
  // products nor the order follow.
  EXPECT_EQ(pedidos(), (QStringList{"POST /gruporeferencia", "GET /estado?sigla=MT&pais=Brasil",
                                    "GET /cidade?estado=51&nome=Cuiab%C3%A1"}));
  EXPECT_TRUE(linhas().contains(QStringLiteral(
      "cidadeId não encontrada, verifique se a cidade informada do cliente possui cadastro na plataforma Ravex e envie "
      "novamente.")));
  // The run is ended by an abort, and its text reaches the memo as the last line.
  EXPECT_EQ(linhas().last(), QStringLiteral("Operation aborted"));
}

// The state and city of a delivery place with a state of its own go to the place's row.
TEST_F(RavexPedidos, DeliveryPlaceStateGoesToThePlace) {
  roteiroPedidos();
  // Place 401 has a state and a city of its own, Várzea Grande, different from the client's
  // Cuiabá.
  exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET SEQUENCIAL_LOCAL_ENTREGA = 401 WHERE SEQUENCIAL_PEDIDO = 21"));
  seleciona(21);
  envia();
  // Shows that the city of the place was looked up and not the client's. The space is escaped as
  // %20 and not as a plus sign.
  EXPECT_TRUE(pedidos().contains(QStringLiteral("GET /cidade?estado=51&nome=V%C3%A1rzea%20Grande")));
  EXPECT_EQ(col(QStringLiteral("SELECT ID_UF_RAVEX || '/' || ID_CIDADE_RAVEX FROM ZORDA_FIN.LOCAL_ENTREGA")),
            QStringLiteral("51/5103403"));
  // NVL turns the null into a visible "-": the client's own state id must stay unset, because the
  // ids found belong to the place.
  EXPECT_EQ(col(QStringLiteral("SELECT NVL(ID_UF_RAVEX, '-') FROM ZORDA_FIN.CLIENTE WHERE CODIGO_CLIENTE = 301")),
            QStringLiteral("-"));
}

// ---------------------------------------------------------------- route return

class RavexRotas : public Ravex {
 protected:
  // The start of the window is written into the pointer of obterRotas, so the first request is
  // known in advance. inicio is a member with an initial value and is therefore set before SetUp
  // runs.
  void SetUp() override {
    Ravex::SetUp();
    exec(QStringLiteral("UPDATE ZORDA_MAT.INTEGRACAO_RECURSO SET PONTEIRO_INTEGRACAO = :p WHERE NOME_RECURSO = 'obterRotas' AND ID_INTEGRACAO_API = 9"),
         {{QStringLiteral("p"), inicio.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"))}});
    // Orders 31 to 34 can be put on a load. The two below can't: 35 is cancelled and 36 belongs to
    // company 2.
    for (int p : {31, 32, 33, 34}) pedido(p, QString(), QString(), 0);
    pedido(35, QString(), QString(), 0, 1, QStringLiteral("C"));
    pedido(36, QString(), QString(), 0, 2);
  }
  // The distance is inserted as raw JSON, so a caller can pass a number or, with its own quotes, a
  // text such as "1,5".
  static QByteArray rota(const char* id, const char* placa, const char* metros) {
    return QByteArray("{\"id\":\"") + id + "\",\"veiculo\":{\"Placa\":\"" + placa + "\"},\"distanciaAjustadaemMetros\":" +
           metros + "}";
  }
  // Builds the answer with a route's orders. The second order gets a null loading order, the
  // others their position from 1: for {33, 35, 34} that is 1, null and 3.
  static QByteArray itens(std::initializer_list<int> pedidos) {
    QByteArray out = "{\"success\":true,\"id\":\"IR\",\"data\":[";
    int ordem = 0;
    // The comma operator raises ordem only after the whole text of the order has been appended, so
    // comma, null and position all use the same value.
    for (int p : pedidos)
      out += QByteArray(ordem ? "," : "") + "{\"pedido\":{\"numero\":" + QByteArray::number(p) +
             ",\"ordemCarregamento\":" + (ordem == 1 ? QByteArray("null") : QByteArray::number(ordem + 1)) + "}}",
          ++ordem;
    return out + "]}";
  }
  // Scripts the route list and one answer per route for the items, in the same order as the
  // routes. With an empty list the items path gets no script, which suits runs that should not ask
  // for it.
  void roteiro(const QByteArray& rotas, const QList<QByteArray>& itensPorRota) {
    provedor.roteiro("GET", QStringLiteral("/api/rotas"),
                     StubAnswer::json(200, "{\"success\":true,\"id\":\"R\",\"data\":[" + rotas + "]}"));
    QList<StubAnswer> a;
    for (const auto& i : itensPorRota) a << StubAnswer::json(200, i);
    if (!a.isEmpty()) provedor.roteiro("GET", QStringLiteral("/api/rotas/itens"), a);
  }
  void processa() {
    abre();
    tela->btnProcessaRetornoClick(tela);
  }
  // One text for all imported loads, each as key:kilometres:orders, such as "RT-2:8:33+34". Loads
  // without a Ravex key are left out, so the fixture's own load 9001 does not appear.
  QString cargas() {
    return col(QStringLiteral(
        "SELECT LISTAGG(R.ID_INTEGRACAO_RAVEX || ':' || R.KM_TOTAL_VIAGEM_ROTEIRIZACAO || ':' || (SELECT LISTAGG(P.SEQUENCIAL_PEDIDO, '+')"
        " WITHIN GROUP (ORDER BY P.SEQUENCIAL_PEDIDO) FROM ZORDA_VEN.PEDIDO P WHERE P.SEQUENCIAL_ROMANEIO ="
        " R.SEQUENCIAL_ROMANEIO), ' ') WITHIN GROUP (ORDER BY R.SEQUENCIAL_ROMANEIO) FROM ZORDA_VEN.ROMANEIO R"
        " WHERE R.ID_INTEGRACAO_RAVEX IS NOT NULL"));
  }
  QString ponteiro() {
    return col(QStringLiteral("SELECT PONTEIRO_INTEGRACAO FROM ZORDA_MAT.INTEGRACAO_RECURSO WHERE NOME_RECURSO = 'obterRotas' AND ID_INTEGRACAO_API = 9"));
  }
  // Counts orders whose load number has no matching load. It has to be 0 after a rejected route,
  // when a load may have been removed again.
  QString semLoad() {
    return col(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.PEDIDO P WHERE P.SEQUENCIAL_ROMANEIO IS NOT NULL AND NOT EXISTS"
                              " (SELECT 1 FROM ZORDA_VEN.ROMANEIO R WHERE R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO)"));
  }
  // It has to lie more than a day in the past: the window is one day long but is cut off at the
  // present moment, and the tests expect the full day.
  const QDateTime inicio = QDateTime(QDate(2026, 5, 30), QTime(6, 0));
};

TEST_F(RavexRotas, NoRouteCommitsTheSummaryAndMovesThePointerOneDay) {
  // An empty list of routes is a successful answer, not a failure, so the pointer may move on.
  roteiro(QByteArray(), {});
  processa();
  ASSERT_EQ(stub.requestCount(), 1);
  // The window runs from the pointer to one day later. The stored time is written with a Z as it
  // stands, and the colons are escaped as %3A.
  EXPECT_EQ(stub.lastRequest().target,
            QByteArray("/api/rotas?pDataInicial=2026-05-30T06%3A00%3A00.000Z&pDataFinal=2026-05-31T06%3A00%3A00.000Z"));
  EXPECT_TRUE(linhas().contains(QStringLiteral("Nenhuma Roteirização Disponível...")));
  EXPECT_EQ(ponteiro(), QStringLiteral("31/05/2026 06:00:00"));
  // One summary row in the log even though nothing was imported.
  EXPECT_EQ(col(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.INTEGRACAO_LOG WHERE IDENTIFICADOR LIKE 'Roteiriza%'")),
            QStringLiteral("1"));
}

TEST_F(RavexRotas, TwoRoutesOnOnePlateAndACancelledOrder) {
  // The same vehicle written in two ways; the equipment itself has the plate as "ABC 1D23". Both
  // routes must find it, and still become two loads.
  roteiro(rota("RT-1", "ABC1D23", "152400") + "," + rota("RT-2", "ABC-1D23", "8000"),
          {itens({31, 32}), itens({33, 35, 34})});
  processa();
  // mid(1) skips the request for the route list, which leaves the one items request per route.
  EXPECT_EQ(pedidos().mid(1), (QStringList{"GET /rotas/itens?rota=RT-1", "GET /rotas/itens?rota=RT-2"}));
  // 152400 metres become 152,4 kilometres, shown with the database's decimal comma. The cancelled
  // order 35 is missing from the second load, but the orders around it are linked.
  EXPECT_EQ(cargas(), QStringLiteral("RT-1:152,4:31+32 RT-2:8:33+34"));
  // Order 32 came with a null loading order and is stored with 1, while 34 keeps its own 3
  // although 35 before it was dropped. The plate is stored as it was received, hyphen included.
  EXPECT_EQ(col(QStringLiteral("SELECT LISTAGG(SEQUENCIAL_PEDIDO || '@' || ORDEM_CARREGAMENTO || '@' || PLACA, ',')"
                               " WITHIN GROUP (ORDER BY SEQUENCIAL_PEDIDO) FROM ZORDA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO")),
            QStringLiteral("31@1@ABC1D23,32@1@ABC1D23,33@1@ABC-1D23,34@3@ABC-1D23"));
  EXPECT_EQ(col(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.RETORNO_ROTEIRIZADOR WHERE SITUACAO = 'F'")), QStringLiteral("2"));
  // The rejected order leaves a trace in the log, and exactly one.
  EXPECT_EQ(col(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.INTEGRACAO_LOG WHERE IDENTIFICADOR LIKE 'O Pedido 35 est%'")),
            QStringLiteral("1"));
  EXPECT_EQ(col(QStringLiteral("SELECT CODIGO_MODALIDADE_FRETE || TIPO_TRANSPORTE || LOCAL_EXPEDICAO || FRETE || LIBERADO"
                               " || CODIGO_VEICULO FROM ZORDA_VEN.ROMANEIO WHERE ID_INTEGRACAO_RAVEX = 'RT-1'")),
            QStringLiteral("1PRLE1501"));
  EXPECT_EQ(ponteiro(), QStringLiteral("31/05/2026 06:00:00"));

  // The same window again: no second load.
  stub.clearRequests();
  tela->memoRetorno->Clear();
  tela->btnProcessaRetornoClick(tela);
  // The routes are recognised by their id, so not even their items are requested again.
  EXPECT_EQ(pedidos().size(), 1);
  EXPECT_EQ(cargas(), QStringLiteral("RT-1:152,4:31+32 RT-2:8:33+34"));
  EXPECT_TRUE(linhas().contains(QStringLiteral("Roteirização id: RT-1 já importada no Romaneio ") +
                                col(QStringLiteral("SELECT SEQUENCIAL_ROMANEIO FROM ZORDA_VEN.ROMANEIO WHERE"
                                                   " ID_INTEGRACAO_RAVEX = 'RT-1'"))));
}

// An order of another company: its route's other orders and the earlier routes stay, the
// processing ends after that route (no summary, pointer kept), no order points to a missing load.
TEST_F(RavexRotas, OrderOfAnotherCompanyEndsAfterItsRoute) {
  // The order of company 2 sits in the middle route and comes before a valid one, so the test
  // shows both what happens within the route and what happens to the next.
  roteiro(rota("RT-1", "ABC1D23", "1000") + "," + rota("RT-2", "ABC1D23", "2000") + "," + rota("RT-3", "ABC1D23", "3000"),
          {itens({31}), itens({36, 32}), itens({33})});
  processa();
  // RT-2 keeps order 32 although 36 before it was rejected, and RT-3 is not imported at all.
  EXPECT_EQ(cargas(), QStringLiteral("RT-1:1:31 RT-2:2:32"));
  EXPECT_EQ(semLoad(), QStringLiteral("0"));
  // The route list and the items of RT-1 and RT-2; those of RT-3 are never asked for.
  EXPECT_EQ(pedidos().size(), 3);
  // The pointer stays where it was, so the next run covers the same window again and can reach
  // RT-3.
  EXPECT_EQ(ponteiro(), QStringLiteral("30/05/2026 06:00:00"));
  EXPECT_EQ(col(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.INTEGRACAO_LOG WHERE IDENTIFICADOR LIKE 'Roteiriza%'")),
            QStringLiteral("0"));
}

// A route whose only order is rejected leaves neither a load nor a return row.
TEST_F(RavexRotas, RouteWithoutLinkedOrderLeavesNoRow) {
  // Order 36 is the only one of the route, so nothing can be linked to the load.
  roteiro(rota("RT-1", "ABC1D23", "1000"), {itens({36})});
  processa();
  // With no load left the aggregate is null, which is read as an empty text.
  EXPECT_EQ(cargas(), QString());
  EXPECT_EQ(col(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.RETORNO_ROTEIRIZADOR")), QStringLiteral("0"));
  EXPECT_EQ(semLoad(), QStringLiteral("0"));
  EXPECT_EQ(col(QStringLiteral("SELECT COUNT(*) FROM ZORDA_MAT.INTEGRACAO_LOG WHERE IDENTIFICADOR ="
                               " 'Atualização de Ítens Rotas Pendente INCLUSÃO'")),
            QStringLiteral("1"));
}

TEST_F(RavexRotas, UnregisteredPlateAndNonNumericDistanceEndTheProcessing) {
  struct Caso {
    QByteArray rotas;
    const char* linha;
  };
  // An unknown plate and a distance given as text with a decimal comma. Both are noticed before
  // the items are requested.
  const Caso casos[] = {
      {rota("RT-1", "ZZZ9Z99", "1000"), "Atenção! Veículo não cadastrado, verifique no console de integração"},
      {rota("RT-1", "ABC1D23", "\"1,5\""), "Atenção! Falha na Atualização de Rotas"},
  };
  for (const Caso& c : casos) {
    stub.clearRequests();
    roteiro(c.rotas, {itens({31})});
    processa();
    EXPECT_TRUE(linhas().contains(QString::fromUtf8(c.linha))) << c.linha;
    EXPECT_EQ(cargas(), QString());
    // Only the route list was fetched: the run ended before asking for the items, although an
    // answer was ready.
    EXPECT_EQ(pedidos().size(), 1);
    // Because the pointer was kept, the second case starts from the same window as the first.
    EXPECT_EQ(ponteiro(), QStringLiteral("30/05/2026 06:00:00"));
  }
  // Read after both cases and yet a single plate: only the unknown vehicle is recorded as an
  // inconsistency, not the unreadable distance.
  EXPECT_EQ(col(QStringLiteral("SELECT PLACA FROM ZORDA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS")), QStringLiteral("ZZZ9Z99"));
}

// A pointer ten days old moves one day; a window reaching past now stops at now.
TEST_F(RavexRotas, PointerNeverPassesNow) {
  roteiro(QByteArray(), {});
  // One hour ago: a full day's step would go 23 hours beyond the present, so the limit has to take
  // effect.
  const QDateTime recente = QDateTime::currentDateTime().addSecs(-3600);
  exec(QStringLiteral("UPDATE ZORDA_MAT.INTEGRACAO_RECURSO SET PONTEIRO_INTEGRACAO = :p WHERE NOME_RECURSO = 'obterRotas' AND ID_INTEGRACAO_API = 9"),
       {{QStringLiteral("p"), recente.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"))}});
  processa();
  const QDateTime p = QDateTime::fromString(ponteiro(), QStringLiteral("dd/MM/yyyy HH:mm:ss"));
  // The exact end depends on the moment of the run, so only its bounds are checked: later than the
  // old pointer and not later than now.
  EXPECT_GT(p, recente);
  EXPECT_LE(p, QDateTime::currentDateTime());
  const QDateTime antigo = QDateTime::currentDateTime().addDays(-10);
  exec(QStringLiteral("UPDATE ZORDA_MAT.INTEGRACAO_RECURSO SET PONTEIRO_INTEGRACAO = :p WHERE NOME_RECURSO = 'obterRotas' AND ID_INTEGRACAO_API = 9"),
       {{QStringLiteral("p"), antigo.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"))}});
  // The screen is still open from the first run, so this also shows that the pointer is read at
  // each press and not just on opening.
  tela->btnProcessaRetornoClick(tela);
  // Compared as text in the stored format, which drops the milliseconds of currentDateTime.
  EXPECT_EQ(ponteiro(), antigo.addDays(1).toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
}

// ---------------------------------------------------------------- routing cancelled

TEST_F(Ravex, CancelRoutingBothLinesAndTheContextOfAFailingOrderCancellation) {
  abre();
  // Set by hand in place of a route chosen on the screen; this number fills the id in both paths.
  tela->vidRetornoRoteirizador = 77;
  provedor.roteiro("PUT", QStringLiteral("/api/roteirizacao/cancelar"), ok("\"rota cancelada\""));
  provedor.roteiro("PUT", QStringLiteral("/api/roteirizacao/pedidos"), ok("\"pedidos cancelados\""));
  tela->btnCancelaRotaClick(tela);
  // The route is cancelled first and its orders second, with the same id.
  EXPECT_EQ(pedidos(), (QStringList{"PUT /roteirizacao/cancelar?id=77", "PUT /roteirizacao/pedidos?id=77"}));
  EXPECT_TRUE(linhas().contains(QStringLiteral("Roteirização Cancelada com sucesso...")));
  // The rows are in the order of their ids: the one for the orders was written first, so the
  // route's own row is logged only after the cancellation of its orders has ended.
  EXPECT_EQ(col(QStringLiteral("SELECT LISTAGG(IDENTIFICADOR || '|' || CHAVE, ';') WITHIN GROUP (ORDER BY ID_INTEGRACAO_LOG)"
                               " FROM ZORDA_MAT.INTEGRACAO_LOG WHERE CHAVE = '77'")),
            QStringLiteral("pedidos cancelados INCLUSÃO|77;rota cancelada INCLUSÃO|77"));

  stub.clearRequests();
  tela->memoRetorno->Clear();
  // Only the second call is refused now. The route's cancellation still succeeds, so the failure
  // arises inside the nested step.
  provedor.roteiro("PUT", QStringLiteral("/api/roteirizacao/pedidos"), nao());
  tela->btnCancelaRotaClick(tela);
  const QStringList l = linhas();
  // Two lines for one failure: the inner one shows the refusal of the orders, and the outer one
  // below the answer to the route itself, which was a success.
  EXPECT_TRUE(l.contains(QStringLiteral("Atenção! Falha na Atualização do Veículo - {\"success\":false,\"data\":null}, "
                                        "verifique no console de integração")));
  EXPECT_TRUE(l.contains(QStringLiteral("Atenção! Falha no Cancelamento da Roteirização - {\"success\":true,\"data\":"
                                        "\"rota cancelada\"}, verifique no console de integração")));
  EXPECT_EQ(col(QStringLiteral("SELECT IDENTIFICADOR FROM ZORDA_MAT.INTEGRACAO_LOG WHERE ID_INTEGRACAO_LOG ="
                               " (SELECT MAX(ID_INTEGRACAO_LOG) FROM ZORDA_MAT.INTEGRACAO_LOG)")),
            QStringLiteral("Cancelamento da Roteirização Pendente INCLUSÃO"));
  // The nested call works with the resource cancelarPedido. Afterwards the outer one has to be
  // back in place, or the message and the log row would name the wrong step.
  EXPECT_EQ(tela->vRecurso, QStringLiteral("cancelarRota"));
}

}  // namespace

// The tests open real screens, and Qt needs an application object before any widget is made; it
// lives on the stack here so that it outlasts the run. The result of the run is the exit code.
int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
