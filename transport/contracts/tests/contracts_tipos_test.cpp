#include "platform/net/datacontract.h"
#include "transport/contracts/CargasTipos.h"

#include <gtest/gtest.h>

#include <functional>

using namespace zorda::transport::contracts;

namespace {

// One member of one wrapper: assigned on a new object, read back, and the only member specified.
struct Caso {
  QString classe;
  QString membro;
  std::function<void(QVariant&, QStringList&)> run;  // what the getter gives, the members specified
  QVariant esperado;
};

template <typename T>
Caso caso(const char* membro, std::function<void(T&)> set, std::function<QVariant(const T&)> get,
          const QVariant& esperado) {
  Caso c;
  c.membro = QString::fromLatin1(membro);
  c.esperado = esperado;
  c.classe = T().dados().type().name;
  c.run = [set, get](QVariant& lido, QStringList& especificados) {
    T o;
    for (const auto& m : o.dados().type().members)
      if (m.keepsFlag() && o.isSpecified(m.name)) especificados << QStringLiteral("new:") + m.name;
    set(o);
    lido = get(o);
    for (const auto& m : o.dados().type().members)
      if (m.keepsFlag() && o.isSpecified(m.name)) especificados << m.name;
  };
  return c;
}

TEST(CargasTipos, EveryMemberSetsReadsAndIsTheOnlyOneSpecified) {
  const QList<Caso> casos = {
    caso<CargaIntegracao2>("Destinatario", [](auto& o) { o.criaDestinatario(); }, [](const auto& o) { return QVariant(o.Destinatario().has_value()); }, true),
    caso<CargaIntegracao2>("Distancia", [](auto& o) { o.setDistancia(QStringLiteral("12.50")); }, [](const auto& o) { return QVariant(o.Distancia()); }, QStringLiteral("12.50")),
    caso<CargaIntegracao2>("FecharCargaAutomaticamente", [](auto& o) { o.setFecharCargaAutomaticamente(true); }, [](const auto& o) { return QVariant(o.FecharCargaAutomaticamente()); }, true),
    caso<CargaIntegracao2>("Filial", [](auto& o) { o.criaFilial(); }, [](const auto& o) { return QVariant(o.Filial().has_value()); }, true),
    caso<CargaIntegracao2>("ModeloVeicular", [](auto& o) { o.criaModeloVeicular(); }, [](const auto& o) { return QVariant(o.ModeloVeicular().has_value()); }, true),
    caso<CargaIntegracao2>("Motoristas", [](auto& o) { o.adicionaMotoristas(); }, [](const auto& o) { return QVariant(int(o.Motoristas().size())); }, 1),
    caso<CargaIntegracao2>("NumeroCarga", [](auto& o) { o.setNumeroCarga(QStringLiteral("numerocarga")); }, [](const auto& o) { return QVariant(o.NumeroCarga()); }, QStringLiteral("numerocarga")),
    caso<CargaIntegracao2>("NumeroPedidoEmbarcador", [](auto& o) { o.setNumeroPedidoEmbarcador(QStringLiteral("numeropedidoembarcador")); }, [](const auto& o) { return QVariant(o.NumeroPedidoEmbarcador()); }, QStringLiteral("numeropedidoembarcador")),
    caso<CargaIntegracao2>("OrdemEntrega", [](auto& o) { o.setOrdemEntrega(7); }, [](const auto& o) { return QVariant(o.OrdemEntrega()); }, 7),
    caso<CargaIntegracao2>("PesoBruto", [](auto& o) { o.setPesoBruto(QStringLiteral("12.50")); }, [](const auto& o) { return QVariant(o.PesoBruto()); }, QStringLiteral("12.50")),
    caso<CargaIntegracao2>("PesoLiquido", [](auto& o) { o.setPesoLiquido(QStringLiteral("12.50")); }, [](const auto& o) { return QVariant(o.PesoLiquido()); }, QStringLiteral("12.50")),
    caso<CargaIntegracao2>("Produtos", [](auto& o) { o.adicionaProdutos(); }, [](const auto& o) { return QVariant(int(o.Produtos().size())); }, 1),
    caso<CargaIntegracao2>("Remetente", [](auto& o) { o.criaRemetente(); }, [](const auto& o) { return QVariant(o.Remetente().has_value()); }, true),
    caso<CargaIntegracao2>("TipoCargaEmbarcador", [](auto& o) { o.criaTipoCargaEmbarcador(); }, [](const auto& o) { return QVariant(o.TipoCargaEmbarcador().has_value()); }, true),
    caso<CargaIntegracao2>("TipoOperacao", [](auto& o) { o.criaTipoOperacao(); }, [](const auto& o) { return QVariant(o.TipoOperacao().has_value()); }, true),
    caso<CargaIntegracao2>("TipoPagamento", [](auto& o) { o.setTipoPagamento(TipoPagamento::Outros); }, [](const auto& o) { return QVariant(static_cast<int>(o.TipoPagamento())); }, static_cast<int>(TipoPagamento::Outros)),
    caso<CargaIntegracao2>("TipoTomador", [](auto& o) { o.setTipoTomador(TipoTomador::Outros); }, [](const auto& o) { return QVariant(static_cast<int>(o.TipoTomador())); }, static_cast<int>(TipoTomador::Outros)),
    caso<CargaIntegracao2>("TransportadoraEmitente", [](auto& o) { o.criaTransportadoraEmitente(); }, [](const auto& o) { return QVariant(o.TransportadoraEmitente().has_value()); }, true),
    caso<CargaIntegracao2>("Veiculo", [](auto& o) { o.criaVeiculo(); }, [](const auto& o) { return QVariant(o.Veiculo().has_value()); }, true),
    caso<Pessoa2>("AtualizarEnderecoPessoa", [](auto& o) { o.setAtualizarEnderecoPessoa(true); }, [](const auto& o) { return QVariant(o.AtualizarEnderecoPessoa()); }, true),
    caso<Pessoa2>("CPFCNPJ", [](auto& o) { o.setCPFCNPJ(QStringLiteral("cpfcnpj")); }, [](const auto& o) { return QVariant(o.CPFCNPJ()); }, QStringLiteral("cpfcnpj")),
    caso<Pessoa2>("ClienteExterior", [](auto& o) { o.setClienteExterior(true); }, [](const auto& o) { return QVariant(o.ClienteExterior()); }, true),
    caso<Pessoa2>("CodigoAtividade", [](auto& o) { o.setCodigoAtividade(7); }, [](const auto& o) { return QVariant(o.CodigoAtividade()); }, 7),
    caso<Pessoa2>("Endereco", [](auto& o) { o.criaEndereco(); }, [](const auto& o) { return QVariant(o.Endereco().has_value()); }, true),
    caso<Pessoa2>("NomeFantasia", [](auto& o) { o.setNomeFantasia(QStringLiteral("nomefantasia")); }, [](const auto& o) { return QVariant(o.NomeFantasia()); }, QStringLiteral("nomefantasia")),
    caso<Pessoa2>("NumeroCartaoCIOT", [](auto& o) { o.setNumeroCartaoCIOT(QStringLiteral("numerocartaociot")); }, [](const auto& o) { return QVariant(o.NumeroCartaoCIOT()); }, QStringLiteral("numerocartaociot")),
    caso<Pessoa2>("RGIE", [](auto& o) { o.setRGIE(QStringLiteral("rgie")); }, [](const auto& o) { return QVariant(o.RGIE()); }, QStringLiteral("rgie")),
    caso<Pessoa2>("RazaoSocial", [](auto& o) { o.setRazaoSocial(QStringLiteral("razaosocial")); }, [](const auto& o) { return QVariant(o.RazaoSocial()); }, QStringLiteral("razaosocial")),
    caso<Pessoa2>("TipoPessoa", [](auto& o) { o.setTipoPessoa(TipoPessoa::Juridica); }, [](const auto& o) { return QVariant(static_cast<int>(o.TipoPessoa())); }, static_cast<int>(TipoPessoa::Juridica)),
    caso<Endereco2>("Bairro", [](auto& o) { o.setBairro(QStringLiteral("bairro")); }, [](const auto& o) { return QVariant(o.Bairro()); }, QStringLiteral("bairro")),
    caso<Endereco2>("CEP", [](auto& o) { o.setCEP(QStringLiteral("cep")); }, [](const auto& o) { return QVariant(o.CEP()); }, QStringLiteral("cep")),
    caso<Endereco2>("Cidade", [](auto& o) { o.criaCidade(); }, [](const auto& o) { return QVariant(o.Cidade().has_value()); }, true),
    caso<Endereco2>("InscricaoEstadual", [](auto& o) { o.setInscricaoEstadual(QStringLiteral("inscricaoestadual")); }, [](const auto& o) { return QVariant(o.InscricaoEstadual()); }, QStringLiteral("inscricaoestadual")),
    caso<Endereco2>("Logradouro", [](auto& o) { o.setLogradouro(QStringLiteral("logradouro")); }, [](const auto& o) { return QVariant(o.Logradouro()); }, QStringLiteral("logradouro")),
    caso<Endereco2>("Numero", [](auto& o) { o.setNumero(QStringLiteral("numero")); }, [](const auto& o) { return QVariant(o.Numero()); }, QStringLiteral("numero")),
    caso<Localidade2>("Descricao", [](auto& o) { o.setDescricao(QStringLiteral("descricao")); }, [](const auto& o) { return QVariant(o.Descricao()); }, QStringLiteral("descricao")),
    caso<Localidade2>("IBGE", [](auto& o) { o.setIBGE(7); }, [](const auto& o) { return QVariant(o.IBGE()); }, 7),
    caso<Empresa3>("CNPJ", [](auto& o) { o.setCNPJ(QStringLiteral("cnpj")); }, [](const auto& o) { return QVariant(o.CNPJ()); }, QStringLiteral("cnpj")),
    caso<Empresa3>("Endereco", [](auto& o) { o.criaEndereco(); }, [](const auto& o) { return QVariant(o.Endereco().has_value()); }, true),
    caso<Empresa3>("LiberacaoParaPagamentoAutomatico", [](auto& o) { o.setLiberacaoParaPagamentoAutomatico(true); }, [](const auto& o) { return QVariant(o.LiberacaoParaPagamentoAutomatico()); }, true),
    caso<Empresa3>("NomeFantasia", [](auto& o) { o.setNomeFantasia(QStringLiteral("nomefantasia")); }, [](const auto& o) { return QVariant(o.NomeFantasia()); }, QStringLiteral("nomefantasia")),
    caso<Empresa3>("RNTRC", [](auto& o) { o.setRNTRC(QStringLiteral("rntrc")); }, [](const auto& o) { return QVariant(o.RNTRC()); }, QStringLiteral("rntrc")),
    caso<Empresa3>("RazaoSocial", [](auto& o) { o.setRazaoSocial(QStringLiteral("razaosocial")); }, [](const auto& o) { return QVariant(o.RazaoSocial()); }, QStringLiteral("razaosocial")),
    caso<Filial4>("CodigoIntegracao", [](auto& o) { o.setCodigoIntegracao(QStringLiteral("codigointegracao")); }, [](const auto& o) { return QVariant(o.CodigoIntegracao()); }, QStringLiteral("codigointegracao")),
    caso<Motorista6>("CPF", [](auto& o) { o.setCPF(QStringLiteral("cpf")); }, [](const auto& o) { return QVariant(o.CPF()); }, QStringLiteral("cpf")),
    caso<Veiculo4>("Ativo", [](auto& o) { o.setAtivo(true); }, [](const auto& o) { return QVariant(o.Ativo()); }, true),
    caso<Veiculo4>("CapacidadeKG", [](auto& o) { o.setCapacidadeKG(7); }, [](const auto& o) { return QVariant(o.CapacidadeKG()); }, 7),
    caso<Veiculo4>("ModeloVeicular", [](auto& o) { o.criaModeloVeicular(); }, [](const auto& o) { return QVariant(o.ModeloVeicular().has_value()); }, true),
    caso<Veiculo4>("Placa", [](auto& o) { o.setPlaca(QStringLiteral("placa")); }, [](const auto& o) { return QVariant(o.Placa()); }, QStringLiteral("placa")),
    caso<Veiculo4>("RNTC", [](auto& o) { o.setRNTC(QStringLiteral("rntc")); }, [](const auto& o) { return QVariant(o.RNTC()); }, QStringLiteral("rntc")),
    caso<Veiculo4>("Reboques", [](auto& o) { o.adicionaReboques(); }, [](const auto& o) { return QVariant(int(o.Reboques().size())); }, 1),
    caso<Veiculo4>("Renavam", [](auto& o) { o.setRenavam(QStringLiteral("renavam")); }, [](const auto& o) { return QVariant(o.Renavam()); }, QStringLiteral("renavam")),
    caso<Veiculo4>("TipoCarroceria", [](auto& o) { o.setTipoCarroceria(TipoCarroceria::Todos); }, [](const auto& o) { return QVariant(static_cast<int>(o.TipoCarroceria())); }, static_cast<int>(TipoCarroceria::Todos)),
    caso<Veiculo4>("TipoPropriedadeVeiculo", [](auto& o) { o.setTipoPropriedadeVeiculo(TipoPropriedadeVeiculo::Terceiros); }, [](const auto& o) { return QVariant(static_cast<int>(o.TipoPropriedadeVeiculo())); }, static_cast<int>(TipoPropriedadeVeiculo::Terceiros)),
    caso<Veiculo4>("TipoRodado", [](auto& o) { o.setTipoRodado(TipoRodado::Outros); }, [](const auto& o) { return QVariant(static_cast<int>(o.TipoRodado())); }, static_cast<int>(TipoRodado::Outros)),
    caso<Veiculo4>("TipoVeiculo", [](auto& o) { o.setTipoVeiculo(TipoVeiculo::Reboque); }, [](const auto& o) { return QVariant(static_cast<int>(o.TipoVeiculo())); }, static_cast<int>(TipoVeiculo::Reboque)),
    caso<Veiculo4>("UF", [](auto& o) { o.setUF(QStringLiteral("uf")); }, [](const auto& o) { return QVariant(o.UF()); }, QStringLiteral("uf")),
    caso<ModeloVeicular2>("CodigoIntegracao", [](auto& o) { o.setCodigoIntegracao(QStringLiteral("codigointegracao")); }, [](const auto& o) { return QVariant(o.CodigoIntegracao()); }, QStringLiteral("codigointegracao")),
    caso<ModeloVeicular2>("Descricao", [](auto& o) { o.setDescricao(QStringLiteral("descricao")); }, [](const auto& o) { return QVariant(o.Descricao()); }, QStringLiteral("descricao")),
    caso<ModeloVeicular2>("TipoModeloVeicular", [](auto& o) { o.setTipoModeloVeicular(TipoModeloVeicularCarga::Tracao); }, [](const auto& o) { return QVariant(static_cast<int>(o.TipoModeloVeicular())); }, static_cast<int>(TipoModeloVeicularCarga::Tracao)),
    caso<TipoOperacao2>("CodigoIntegracao", [](auto& o) { o.setCodigoIntegracao(QStringLiteral("codigointegracao")); }, [](const auto& o) { return QVariant(o.CodigoIntegracao()); }, QStringLiteral("codigointegracao")),
    caso<TipoOperacao2>("Descricao", [](auto& o) { o.setDescricao(QStringLiteral("descricao")); }, [](const auto& o) { return QVariant(o.Descricao()); }, QStringLiteral("descricao")),
    caso<TipoCargaEmbarcador2>("CodigoIntegracao", [](auto& o) { o.setCodigoIntegracao(QStringLiteral("codigointegracao")); }, [](const auto& o) { return QVariant(o.CodigoIntegracao()); }, QStringLiteral("codigointegracao")),
    caso<TipoCargaEmbarcador2>("Descricao", [](auto& o) { o.setDescricao(QStringLiteral("descricao")); }, [](const auto& o) { return QVariant(o.Descricao()); }, QStringLiteral("descricao")),
    caso<Produto3>("Altura", [](auto& o) { o.setAltura(QStringLiteral("12.50")); }, [](const auto& o) { return QVariant(o.Altura()); }, QStringLiteral("12.50")),
    caso<Produto3>("CodigoGrupoProduto", [](auto& o) { o.setCodigoGrupoProduto(QStringLiteral("codigogrupoproduto")); }, [](const auto& o) { return QVariant(o.CodigoGrupoProduto()); }, QStringLiteral("codigogrupoproduto")),
    caso<Produto3>("CodigoProduto", [](auto& o) { o.setCodigoProduto(QStringLiteral("codigoproduto")); }, [](const auto& o) { return QVariant(o.CodigoProduto()); }, QStringLiteral("codigoproduto")),
    caso<Produto3>("DescricaoGrupoProduto", [](auto& o) { o.setDescricaoGrupoProduto(QStringLiteral("descricaogrupoproduto")); }, [](const auto& o) { return QVariant(o.DescricaoGrupoProduto()); }, QStringLiteral("descricaogrupoproduto")),
    caso<Produto3>("DescricaoProduto", [](auto& o) { o.setDescricaoProduto(QStringLiteral("descricaoproduto")); }, [](const auto& o) { return QVariant(o.DescricaoProduto()); }, QStringLiteral("descricaoproduto")),
    caso<Produto3>("Largura", [](auto& o) { o.setLargura(QStringLiteral("12.50")); }, [](const auto& o) { return QVariant(o.Largura()); }, QStringLiteral("12.50")),
    caso<Produto3>("MetroCubito", [](auto& o) { o.setMetroCubito(QStringLiteral("12.50")); }, [](const auto& o) { return QVariant(o.MetroCubito()); }, QStringLiteral("12.50")),
    caso<Produto3>("PesoLiquidoUnitario", [](auto& o) { o.setPesoLiquidoUnitario(QStringLiteral("12.50")); }, [](const auto& o) { return QVariant(o.PesoLiquidoUnitario()); }, QStringLiteral("12.50")),
    caso<Produto3>("PesoUnitario", [](auto& o) { o.setPesoUnitario(QStringLiteral("12.50")); }, [](const auto& o) { return QVariant(o.PesoUnitario()); }, QStringLiteral("12.50")),
    caso<Produto3>("Quantidade", [](auto& o) { o.setQuantidade(QStringLiteral("12.50")); }, [](const auto& o) { return QVariant(o.Quantidade()); }, QStringLiteral("12.50")),
    caso<Produto3>("UnidadeMedida", [](auto& o) { o.setUnidadeMedida(QStringLiteral("unidademedida")); }, [](const auto& o) { return QVariant(o.UnidadeMedida()); }, QStringLiteral("unidademedida")),
    caso<Produto3>("ValorUnitario", [](auto& o) { o.setValorUnitario(QStringLiteral("12.50")); }, [](const auto& o) { return QVariant(o.ValorUnitario()); }, QStringLiteral("12.50")),
    caso<Protocolos4>("protocoloIntegracaoCarga", [](auto& o) { o.setprotocoloIntegracaoCarga(7); }, [](const auto& o) { return QVariant(o.protocoloIntegracaoCarga()); }, 7),
    caso<Protocolos4>("protocoloIntegracaoPedido", [](auto& o) { o.setprotocoloIntegracaoPedido(7); }, [](const auto& o) { return QVariant(o.protocoloIntegracaoPedido()); }, 7),
    caso<CargaSituacao2>("Mensagem", [](auto& o) { o.setMensagem(QStringLiteral("mensagem")); }, [](const auto& o) { return QVariant(o.Mensagem()); }, QStringLiteral("mensagem")),
    caso<CargaSituacao2>("NumeroCarga", [](auto& o) { o.setNumeroCarga(QStringLiteral("numerocarga")); }, [](const auto& o) { return QVariant(o.NumeroCarga()); }, QStringLiteral("numerocarga")),
    caso<CargaSituacao2>("ProtocoloCarga", [](auto& o) { o.setProtocoloCarga(7); }, [](const auto& o) { return QVariant(o.ProtocoloCarga()); }, 7),
    caso<CargaSituacao2>("SituacaoCarga", [](auto& o) { o.setSituacaoCarga(SituacaoCarga::PermiteCTeManual); }, [](const auto& o) { return QVariant(static_cast<int>(o.SituacaoCarga())); }, static_cast<int>(SituacaoCarga::PermiteCTeManual)),
    caso<CargaCancelamento4>("DataCancelamento", [](auto& o) { o.setDataCancelamento(QStringLiteral("datacancelamento")); }, [](const auto& o) { return QVariant(o.DataCancelamento()); }, QStringLiteral("datacancelamento")),
    caso<CargaCancelamento4>("MotivoCancelamento", [](auto& o) { o.setMotivoCancelamento(QStringLiteral("motivocancelamento")); }, [](const auto& o) { return QVariant(o.MotivoCancelamento()); }, QStringLiteral("motivocancelamento")),
    caso<CargaCancelamento4>("MotivoRejeicaoCancelamento", [](auto& o) { o.setMotivoRejeicaoCancelamento(QStringLiteral("motivorejeicaocancelamento")); }, [](const auto& o) { return QVariant(o.MotivoRejeicaoCancelamento()); }, QStringLiteral("motivorejeicaocancelamento")),
    caso<CargaCancelamento4>("SituacaoCancelamento", [](auto& o) { o.setSituacaoCancelamento(RetornoSolicitacaoCancelamento::AguardandoAprovacao); }, [](const auto& o) { return QVariant(static_cast<int>(o.SituacaoCancelamento())); }, static_cast<int>(RetornoSolicitacaoCancelamento::AguardandoAprovacao)),
    caso<CargaCancelamento4>("UsuarioERP", [](auto& o) { o.setUsuarioERP(QStringLiteral("usuarioerp")); }, [](const auto& o) { return QVariant(o.UsuarioERP()); }, QStringLiteral("usuarioerp")),
    caso<RetornoOfProtocolosVQbIXuKl2>("CodigoMensagem", [](auto& o) { o.setCodigoMensagem(7); }, [](const auto& o) { return QVariant(o.CodigoMensagem()); }, 7),
    caso<RetornoOfProtocolosVQbIXuKl2>("Objeto", [](auto& o) { o.criaObjeto(); }, [](const auto& o) { return QVariant(o.Objeto().has_value()); }, true),
    caso<RetornoOfArrayOfCargaSituacaoVQbIXuKl2>("Objeto", [](auto& o) { o.adicionaObjeto(); }, [](const auto& o) { return QVariant(int(o.Objeto().size())); }, 1),
    caso<RetornoOfArrayOfCargaSituacaoVQbIXuKl2>("Status", [](auto& o) { o.setStatus(true); }, [](const auto& o) { return QVariant(o.Status()); }, true),
    caso<RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2>("Objeto", [](auto& o) { o.setObjeto(RetornoSolicitacaoCancelamento::EmCancelamento); }, [](const auto& o) { return QVariant(static_cast<int>(o.Objeto())); }, 1),
    caso<RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX2>("Mensagem", [](auto& o) { o.setMensagem(QStringLiteral("mensagem")); }, [](const auto& o) { return QVariant(o.Mensagem()); }, QStringLiteral("mensagem")),
    caso<RetornoOfCargaCancelamentoVQbIXuKl2>("DataRetorno", [](auto& o) { o.setDataRetorno(QStringLiteral("dataretorno")); }, [](const auto& o) { return QVariant(o.DataRetorno()); }, QStringLiteral("dataretorno")),
    caso<RetornoOfCargaCancelamentoVQbIXuKl2>("Objeto", [](auto& o) { o.criaObjeto(); }, [](const auto& o) { return QVariant(o.Objeto().has_value()); }, true),
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE((c.classe + QLatin1Char('.') + c.membro).toStdString());
    QVariant lido;
    QStringList especificados;
    ASSERT_NO_THROW(c.run(lido, especificados));  // every name the wrapper uses is the contract's
    EXPECT_EQ(lido, c.esperado);
    EXPECT_EQ(especificados, QStringList{c.membro});
  }
}

TEST(CargasTipos, OwnershipMovesToTheParentAndViewsCheckTheirClass) {
  Pessoa2 pessoa;
  Endereco2 endereco;
  endereco.setLogradouro(QStringLiteral("Rua A"));
  endereco.criaCidade().setIBGE(4106902);
  pessoa.setEndereco(std::move(endereco));
  ASSERT_TRUE(pessoa.Endereco().has_value());
  EXPECT_EQ(pessoa.Endereco()->Logradouro(), "Rua A");
  EXPECT_EQ(pessoa.Endereco()->Cidade()->IBGE(), 4106902);
  EXPECT_FALSE(pessoa.Endereco()->Cidade()->isSpecified(QStringLiteral("Descricao")));

  // A view hands nothing over; a view of another class is refused.
  EXPECT_THROW(pessoa.Endereco()->libera(), zorda::net::dc::DataContractError);
  EXPECT_THROW(Veiculo4(pessoa.dados()), zorda::net::dc::DataContractError);

  // A reply is taken as it came from a call; no reply, or a reply of another operation, is refused.
  auto resposta = ICargas::create(QStringLiteral("RetornoOfProtocolosVQbIXuKl2"));
  resposta->create(QStringLiteral("Objeto")).set(QStringLiteral("protocoloIntegracaoPedido"), 31);
  const RetornoOfProtocolosVQbIXuKl2 retorno(std::move(resposta));
  EXPECT_EQ(retorno.Objeto()->protocoloIntegracaoPedido(), 31);
  EXPECT_FALSE(retorno.isSpecified(QStringLiteral("Mensagem")));
  EXPECT_THROW(RetornoOfProtocolosVQbIXuKl2(std::unique_ptr<zorda::net::dc::DataObject>()),
               zorda::net::dc::DataContractError);
  EXPECT_THROW(RetornoOfCargaCancelamentoVQbIXuKl2(ICargas::create(QStringLiteral("RetornoOfProtocolosVQbIXuKl2"))),
               zorda::net::dc::DataContractError);

  // Items of a list keep their order; a list assigned empty is specified.
  Veiculo4 tracao;
  std::vector<Veiculo4> reboques(2);
  reboques[0].setPlaca(QStringLiteral("AAA1A11"));
  reboques[1].setPlaca(QStringLiteral("BBB2B22"));
  tracao.setReboques(std::move(reboques));
  ASSERT_EQ(tracao.Reboques().size(), 2u);
  EXPECT_EQ(tracao.Reboques()[1].Placa(), "BBB2B22");
  Produto3 produto;
  EXPECT_FALSE(produto.isSpecified(QStringLiteral("ProdutoLotes")));
  produto.setProdutoLotes({});
  EXPECT_TRUE(produto.isSpecified(QStringLiteral("ProdutoLotes")));
}

}  // namespace
