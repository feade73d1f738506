#pragma once
// Registration of the stand-ins, one function per stored package or routine file, and the small
// helpers they share. Only standins/*.cpp, registerStandins() and the tests use this header.

#include "platform/engine/registry.h"
#include "platform/engine/value.h"

#include <QHash>
#include <QString>

#include <functional>
#include <initializer_list>
#include <utility>

namespace ora {
class Session;
}

namespace zorda::database::standins {

void registerZordaSetNlsParameters(ora::Registry& registry);
void registerZordaPkgZorda(ora::Registry& registry);
void registerZordaPkgErro(ora::Registry& registry);
void registerZordaFunctions(ora::Registry& registry);
void registerZordaMatCnpj(ora::Registry& registry);
void registerZordaMatFatorConversaoCompra(ora::Registry& registry);
void registerZordaFisPkgInconsistenciaContabil(ora::Registry& registry);
void registerZordaFinPkgTituloPagar(ora::Registry& registry);
void registerZordaFinFormataNumeroTitulo(ora::Registry& registry);
void registerZordaExtensoIdiomas(ora::Registry& registry);
void registerZordaFisPkgComprovanteRetencaoIva(ora::Registry& registry);
void registerZordaMatCalculaValorUnitario(ora::Registry& registry);
void registerZordaPkgNotaSaidaDataFaturamento(ora::Registry& registry);
void registerZordaVenPkgNotaSaida(ora::Registry& registry);
void registerZordaVenQuantidadesRomaneio(ora::Registry& registry);
void registerZordaPcpPkgPallet(ora::Registry& registry);
void registerZordaVenConcatenaRomaneio(ora::Registry& registry);
void registerZordaVenNotasPedido(ora::Registry& registry);
void registerZordaNfeDescricoes(ora::Registry& registry);
void registerZordaNfePkgNotaFiscal(ora::Registry& registry);
void registerZordaFisPkgMdfe(ora::Registry& registry);
void registerZordaFinPkgTituloReceber(ora::Registry& registry);
void registerZordaFroDescricaoEquipamento(ora::Registry& registry);
void registerZordaVenPesoBrutoProduto(ora::Registry& registry);
void registerZordaVenPkgBoletimPedidoRefaturado(ora::Registry& registry);
void registerZordaVenCalculaPesoItensPedido(ora::Registry& registry);
void registerZordaFisPkgContaContabil(ora::Registry& registry);
void registerZordaMatSituacaoFornecedor(ora::Registry& registry);
void registerZordaMatCustoMedio(ora::Registry& registry);
// The statement ZORDA_MAT.CUSTO_MEDIO runs (the tests read its plan).
QString custoMedioSql();
void registerZordaMatUnidadeCompra(ora::Registry& registry);
void registerZordaMatAlcadaOrdemCompra(ora::Registry& registry);
void registerZordaFinPkgOcorrenciaPagar(ora::Registry& registry);
void registerZordaMatPkgOrdemCompraEntregue(ora::Registry& registry);
void registerZordaFinProcuraContaEmpenho(ora::Registry& registry);
void registerZordaGerPkgTabelaRateioItem(ora::Registry& registry);
void registerZordaFinComplementoTitulo(ora::Registry& registry);
void registerZordaVenPkgItemPedido(ora::Registry& registry);
void registerZordaVenPkgItemPreco(ora::Registry& registry);
void registerZordaVenPkgTabelaPreco(ora::Registry& registry);
void registerZordaMatPkgSaldoEstoque(ora::Registry& registry);
void registerZordaVenPkgDisponibilidadeProduto(ora::Registry& registry);
void registerZordaVenPkgCondicaoDesconto(ora::Registry& registry);
void registerZordaFisPkgCtePedido(ora::Registry& registry);
void registerZordaFisPkgCte(ora::Registry& registry);
void registerZordaVenPkgItemPedidoLote(ora::Registry& registry);
void registerZordaVenPkgRomaneioFrete(ora::Registry& registry);
void registerZordaVenPkgRomaneioRemessa(ora::Registry& registry);
void registerZordaVenPkgFreteDestinoFaixaKm(ora::Registry& registry);
void registerZordaFinPkgFinanceiro(ora::Registry& registry);
void registerZordaFinPkgCliente(ora::Registry& registry);
void registerZordaVenPkgPedido(ora::Registry& registry);
void registerZordaFinPkgEspecieCobranca(ora::Registry& registry);
void registerZordaPkgRpl(ora::Registry& registry);
void registerZordaPdvDataVigenciaNotaTecnica(ora::Registry& registry);
void registerZordaPdvFuncoesNFCe(ora::Registry& registry);
void registerZordaFroPkgEquipamento(ora::Registry& registry);
void registerZordaPecPkgAcerto(ora::Registry& registry);
void registerZordaPecPkgFreteCtrc(ora::Registry& registry);
void registerZordaMatPkgNotaEntrada(ora::Registry& registry);
void registerZordaMatPkgNotaEntradaCusto(ora::Registry& registry);
void registerZordaMatFEmpenhoSolicitacao(ora::Registry& registry);
void registerZordaPcpPkgOrdemTransferencia(ora::Registry& registry);
void registerZordaFinTrgTituloPagarVencimento(ora::Registry& registry);
void registerZordaFinPkgAdiantamentoFornecedor(ora::Registry& registry);
void registerZordaMatGerarNumeroNfe(ora::Registry& registry);
void registerZordaMatPkgTributacaoEntrada(ora::Registry& registry);
void registerZordaFinReciboPagar(ora::Registry& registry);
void registerZordaMatPkgItemEntrada(ora::Registry& registry);
void registerZordaMatPkgLoteValidade(ora::Registry& registry);
void registerZordaMatPkgItemEntradaBem(ora::Registry& registry);
void registerZordaMatPkgItemEntradaBemCiap(ora::Registry& registry);
void registerZordaMatTrgItemEntradaBem(ora::Registry& registry);
void registerZordaNfeDescricaoSituacaoTelas(ora::Registry& registry);
void registerZordaFisPkgMde(ora::Registry& registry);
void registerZordaFisImpostosNota(ora::Registry& registry);
void registerZordaPcpNumeroContrato(ora::Registry& registry);
void registerZordaFinBoletoFuncoes(ora::Registry& registry);
void registerZordaVenPkgDevolucaoPedido(ora::Registry& registry);
void registerZordaNfePkgGerarNfe(ora::Registry& registry);
void registerZordaVenPkgSupplierPay(ora::Registry& registry);
void registerZordaPkgNotificacao(ora::Registry& registry);
void registerZordaFinPkgClienteAcumuloDebito(ora::Registry& registry);
void registerZordaFinTituloReceberBoleto(ora::Registry& registry);
void registerZordaVenPkgAlcadaLimiteCredito(ora::Registry& registry);
void registerZordaFinPkgChequePreValorAberto(ora::Registry& registry);
void registerZordaMatPkgIntegracaoLog(ora::Registry& registry);
void registerZordaRhPkgFuncionario(ora::Registry& registry);

// The source of the random codes of the NF-e access keys (tests replace it; empty: the system's).
std::function<quint32()>& fonteCodigoNumericoNFe();
// The IBGE code of a state ("SP" -> "35"), empty for anything else.
QString codigoUfIbge(const QString& uf);
// The taxes of the items of a billed invoice's NF-e (of one item when idItemNota is given) and the
// note's totals from the tax tables (ORA-20010 when a rate an item needs is missing).
void calcularTributosFaturamento(ora::Session& s, const ora::Value& seqNotaSaida, const ora::Value& idNota,
                                 const ora::Value& idItemNota = {});
void registerZordaMatNotaDevolucao(ora::Registry& registry);
void registerZordaAgrPkgEmissaoReceituario(ora::Registry& registry);
void registerZordaFuncoesTextoNFe(ora::Registry& registry);
void registerZordaVenPkgEntidade(ora::Registry& registry);
void registerZordaVenPkgDevolucaoClienteItem(ora::Registry& registry);
void registerZordaFisPkgParametroCliente(ora::Registry& registry);
void registerZordaFinPkgTipoCliente(ora::Registry& registry);
void registerZordaFinPkgClienteSif(ora::Registry& registry);
void registerZordaAgrPkgCpr(ora::Registry& registry);
void registerZordaFisPkgParametroFornecedor(ora::Registry& registry);
void registerZordaMatPkgGrupoFornecedor(ora::Registry& registry);
// The modulus-11 check digit of PKG_ENTIDADE.PA_CALCULAR_DV_11_A.
int CalculaDv11A(const QString& numero);

// First column of the first row of a query on the calling session, or NULL when there is no row.
ora::Value queryValue(ora::Session& session, const QString& sql, const QHash<QString, ora::Value>& binds = {});
// The same with the binds listed in place (no hash built on every call).
ora::Value queryValue(ora::Session& session, const QString& sql, std::initializer_list<std::pair<QString, ora::Value>> binds);

// Parameter and routine builders, to keep the registrations one line each.
ora::RoutineParam in(const QString& name, ora::OraType type);
ora::Routine function(const QString& fullName, std::vector<ora::RoutineParam> params, ora::OraType returns,
                      ora::RoutineBody body);
ora::Routine procedure(const QString& fullName, std::vector<ora::RoutineParam> params, ora::RoutineBody body);
// A function that only reads (ora::Routine::deterministic): SQL calling it again with the same
// arguments in one statement reuses its answer.
inline ora::Routine readsOnly(ora::Routine routine) {
  routine.deterministic = true;
  return routine;
}

}  // namespace zorda::database::standins
