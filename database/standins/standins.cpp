#include "database/standins/standins.h"

#include "database/database.h"
#include "platform/engine/engine.h"

#include <mutex>

namespace zorda::database {

namespace standins {

namespace {

// Binds is anything that iterates as name and value pairs, which lets the hash and the braced list
// share this body. The SQL text is the key for both taking and keeping the statement, so varying
// values belong in binds: a value written into the text would make each call a different
// statement.
template <typename Binds>
ora::Value firstValue(ora::Session& session, const QString& sql, const Binds& binds) {
  // Stand-ins run once per row of the query calling them: the statement is kept by the session.
  auto st = session.takeStatement(sql);
  // The statement may have served an earlier call, so this call's values are set before it
  // executes.
  for (const auto& [name, value] : binds) st->bind(name, value);
  st->execute();
  // Only the first row is fetched. No row gives a default Value, so a caller cannot tell it from a
  // row whose first column is NULL; queries that need the difference use COUNT(*), as the job
  // lookup does.
  ora::Value v = st->next() ? st->value(0) : ora::Value();
  // The value is read before the statement goes back, and st must not be used after the move. An
  // exception above skips this line, so a statement that failed is not handed back to the session.
  session.keepStatement(sql, std::move(st));
  return v;
}

}  // namespace

// Also serves calls without binds, through the empty default in the header. The hash's iteration
// order is unspecified, which does no harm because values are bound by name.
ora::Value queryValue(ora::Session& session, const QString& sql, const QHash<QString, ora::Value>& binds) {
  return firstValue(session, sql, binds.asKeyValueRange());
}

// A braced list at the call, such as {{"J", job}}, picks this overload over the hash one, since
// C++ prefers an initializer_list parameter for it.
ora::Value queryValue(ora::Session& session, const QString& sql, std::initializer_list<std::pair<QString, ora::Value>> binds) {
  return firstValue(session, sql, binds);
}

ora::RoutineParam in(const QString& name, ora::OraType type) {
  ora::RoutineParam p;
  p.name = name;
  p.mode = ora::ParamMode::In;
  p.type = type;
  return p;
}

// The order of params is a contract with the body, which reads arguments by position: in
// PKG_CPR.CONVERTE_VALOR_UNIDADE, P_DATA_BASE is third and is read as c.arg(2). The body leaves
// its answer in c.result.
ora::Routine function(const QString& fullName, std::vector<ora::RoutineParam> params, ora::OraType returns,
                      ora::RoutineBody body) {
  ora::Routine r;
  r.fullName = fullName;
  r.params = std::move(params);
  r.isFunction = true;
  r.returnType = returns;
  r.body = std::move(body);
  return r;
}

// Sets neither isFunction nor returnType, so both keep the defaults of ora::Routine.
ora::Routine procedure(const QString& fullName, std::vector<ora::RoutineParam> params, ora::RoutineBody body) {
  ora::Routine r;
  r.fullName = fullName;
  r.params = std::move(params);
  r.body = std::move(body);
  return r;
}

}  // namespace standins

// May be called repeatedly and from several threads: later callers return at once, and concurrent
// ones wait until the running registration ends. If a register function throws, the flag stays
// unset and the next call starts again from the first line, adding the earlier routines a second
// time.
void registerStandins() {
  static std::once_flag once;
  std::call_once(once, [] {
    ora::Registry& registry = ora::Registry::global();
    standins::registerZordaSetNlsParameters(registry);
    standins::registerZordaPkgZorda(registry);
    standins::registerZordaPkgErro(registry);
    standins::registerZordaFunctions(registry);
    standins::registerZordaMatCnpj(registry);
    standins::registerZordaMatFatorConversaoCompra(registry);
    standins::registerZordaFisPkgInconsistenciaContabil(registry);
    standins::registerZordaFinPkgTituloPagar(registry);
    standins::registerZordaFinReciboPagar(registry);
    standins::registerZordaFinFormataNumeroTitulo(registry);
    standins::registerZordaExtensoIdiomas(registry);
    standins::registerZordaFisPkgComprovanteRetencaoIva(registry);
    standins::registerZordaMatCalculaValorUnitario(registry);
    standins::registerZordaPkgNotaSaidaDataFaturamento(registry);
    standins::registerZordaVenPkgNotaSaida(registry);
    standins::registerZordaVenQuantidadesRomaneio(registry);
    // The procedure added here inserts rows, so it is registered without readsOnly: a reused
    // answer would skip the inserts.
    standins::registerZordaAgrPkgEmissaoReceituario(registry);
    standins::registerZordaPcpPkgPallet(registry);
    standins::registerZordaVenConcatenaRomaneio(registry);
    standins::registerZordaVenNotasPedido(registry);
    standins::registerZordaNfeDescricoes(registry);
    standins::registerZordaNfePkgNotaFiscal(registry);
    standins::registerZordaNfePkgGerarNfe(registry);
    standins::registerZordaVenPkgSupplierPay(registry);
    standins::registerZordaPkgNotificacao(registry);
    standins::registerZordaFinPkgClienteAcumuloDebito(registry);
    standins::registerZordaVenPkgAlcadaLimiteCredito(registry);
    standins::registerZordaFisPkgMdfe(registry);
    standins::registerZordaFinBoletoFuncoes(registry);
    standins::registerZordaFinPkgTituloReceber(registry);
    standins::registerZordaFinTituloReceberBoleto(registry);
    standins::registerZordaFroDescricaoEquipamento(registry);
    standins::registerZordaVenPesoBrutoProduto(registry);
    standins::registerZordaVenPkgBoletimPedidoRefaturado(registry);
    standins::registerZordaVenCalculaPesoItensPedido(registry);
    standins::registerZordaFisPkgContaContabil(registry);
    standins::registerZordaMatSituacaoFornecedor(registry);
    standins::registerZordaMatCustoMedio(registry);
    standins::registerZordaMatUnidadeCompra(registry);
    standins::registerZordaMatAlcadaOrdemCompra(registry);
    standins::registerZordaFinProcuraContaEmpenho(registry);
    standins::registerZordaGerPkgTabelaRateioItem(registry);
    standins::registerZordaFinComplementoTitulo(registry);
    standins::registerZordaVenPkgItemPedido(registry);
    standins::registerZordaVenPkgItemPreco(registry);
    standins::registerZordaVenPkgTabelaPreco(registry);
    standins::registerZordaMatPkgSaldoEstoque(registry);
    standins::registerZordaVenPkgDisponibilidadeProduto(registry);
    standins::registerZordaVenPkgCondicaoDesconto(registry);
    standins::registerZordaFinPkgFinanceiro(registry);
    standins::registerZordaFinPkgCliente(registry);
    standins::registerZordaVenPkgPedido(registry);
    standins::registerZordaFinPkgEspecieCobranca(registry);
    standins::registerZordaPkgRpl(registry);
    standins::registerZordaPdvDataVigenciaNotaTecnica(registry);
    standins::registerZordaPdvFuncoesNFCe(registry);
    standins::registerZordaFroPkgEquipamento(registry);
    standins::registerZordaPecPkgAcerto(registry);
    standins::registerZordaPecPkgFreteCtrc(registry);
    standins::registerZordaMatPkgNotaEntrada(registry);
    standins::registerZordaMatPkgNotaEntradaCusto(registry);
    standins::registerZordaMatFEmpenhoSolicitacao(registry);
    standins::registerZordaPcpPkgOrdemTransferencia(registry);
    standins::registerZordaFinPkgAdiantamentoFornecedor(registry);
    standins::registerZordaFinTrgTituloPagarVencimento(registry);
    standins::registerZordaMatGerarNumeroNfe(registry);
    standins::registerZordaFuncoesTextoNFe(registry);
    standins::registerZordaMatPkgTributacaoEntrada(registry);
    standins::registerZordaMatPkgItemEntrada(registry);
    standins::registerZordaMatPkgLoteValidade(registry);
    standins::registerZordaMatPkgItemEntradaBem(registry);
    standins::registerZordaMatPkgItemEntradaBemCiap(registry);
    standins::registerZordaMatTrgItemEntradaBem(registry);
    standins::registerZordaNfeDescricaoSituacaoTelas(registry);
    standins::registerZordaFisPkgMde(registry);
    standins::registerZordaFisImpostosNota(registry);
    standins::registerZordaPcpNumeroContrato(registry);
    standins::registerZordaVenPkgDevolucaoPedido(registry);
    standins::registerZordaMatNotaDevolucao(registry);
    standins::registerZordaFisPkgCtePedido(registry);
    standins::registerZordaFisPkgCte(registry);
    standins::registerZordaVenPkgItemPedidoLote(registry);
    standins::registerZordaVenPkgRomaneioFrete(registry);
    standins::registerZordaVenPkgRomaneioRemessa(registry);
    standins::registerZordaVenPkgFreteDestinoFaixaKm(registry);
    standins::registerZordaVenPkgEntidade(registry);
    standins::registerZordaVenPkgDevolucaoClienteItem(registry);
    standins::registerZordaFinPkgOcorrenciaPagar(registry);
    standins::registerZordaMatPkgOrdemCompraEntregue(registry);
    standins::registerZordaFisPkgParametroCliente(registry);
    standins::registerZordaFinPkgTipoCliente(registry);
    standins::registerZordaFinPkgClienteSif(registry);
    // With a unit price of 50, a value of 1000 converts to 20 units; a missing or zero price
    // raises ORA-20001 before the division.
    standins::registerZordaAgrPkgCpr(registry);
    standins::registerZordaFisPkgParametroFornecedor(registry);
    standins::registerZordaMatPkgGrupoFornecedor(registry);
    standins::registerZordaFinPkgChequePreValorAberto(registry);
    standins::registerZordaMatPkgIntegracaoLog(registry);
    standins::registerZordaRhPkgFuncionario(registry);
  });
}

}  // namespace zorda::database
