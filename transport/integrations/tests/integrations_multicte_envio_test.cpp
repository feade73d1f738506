#include "framework/tests/librarytest.h"
#include "transport/integrations/U_MultiCTe_Envio.h"

using namespace zorda::transport::integrations;
using zorda::net::dc::Writer;

namespace {

class MultiCTeEnvio : public LibraryTest {
 protected:
  std::unique_ptr<zorda::data::Query> rows(const QString& sql) {
    auto q = std::make_unique<zorda::data::Query>(&dm->Database1);
    q->sql().setText(sql);
    q->open();
    return q;
  }
  static QString nota(const QString& tipoDest, const QString& motorista) {
    return "SELECT '" + tipoDest + "' TIPO_DEST, '11222333000181' CNPJ_CPF_DEST, 3 CODIGO_ATIVIDADE_DEST, "
           "'0' NUMERO_CARTAO_CIOT_DEST, 'ISENTO' INSCRICAO_ESTADUAL_DEST, 'Mercado Sul' NOME_DEST, "
           "'Rua A' LOGRADOURO_DEST, '10' NUMERO_DEST, 'Centro' BAIRRO_DEST, '88000000' CEP_DEST, "
           "'Florianopolis' MUNICIPIO_DEST, 4205407 CODIGO_MUNICIPIO_DEST, '" + motorista + "' NOME_MOTORISTA, "
           "'12345678909' CPF_MOTORISTA, 9001 SEQUENCIAL_ROMANEIO, 77 SEQUENCIAL_PEDIDO, 1000.25 PESO_BRUTO, "
           "980.5 PESO_LIQUIDO, 2 ORDEM_ENTREGA, 152 TOTAL_KM FROM DUAL";
  }
  static QString pessoaEmpresa(const QString& tipo) {
    return "SELECT '99888777000100' CNPJ_CPF, 'Rua B' ENDERECO, '5' NUMERO, 'Distrito' BAIRRO, 'Chapeco' CIDADE, "
           "2 CODIGO_ATIVIDADE, '0' NUMERO_CARTAO_CIOT, '89800000' CEP, 4204202 CODIGO_MUNICIPIO_IBGE, "
           "'Frigorifico' NOME_FANTASIA, 'Frigorifico SA' RAZAO_SOCIAL, '" + tipo + "' TIPO_PESSOA, '123' "
           "INSCRICAO_ESTADUAL, 'RNTRC1' RNTRC, 1 LIBERACAO_PAGAMENTO FROM DUAL";
  }
  static QString veiculo(int ordem, const QString& placa, const QString& modelo) {
    return QString("SELECT %1 ORDEM, %2 TIPO_VEICULO, 3 TIPO_RODADO, 6 TIPO_CARROCERIA, '%3' PLACA_VEICULO, "
                   "'REN' RENAVAM, 'RNT' RNTRC, 27000 CAPACIDADE_CARGA, 'SC' UF_PLACA, '%4' CODIGO_MODELO_VEICULAR, "
                   "'Modelo %4' DESCRICAO_MODELO_VEICULAR, %5 TIPO_MODELO_VEICULAR_CARGA FROM DUAL")
        .arg(ordem)
        .arg(ordem == 1 ? 0 : 1)
        .arg(placa, modelo)
        .arg(ordem == 1 ? 4 : 3);
  }
};

TEST_F(MultiCTeEnvio, ReceiverKinds) {
  const struct {
    const char* tipo;
    const char* pessoa;
    bool exterior;
  } cases[] = {{"F", "Fisica", false}, {"J", "Juridica", false}, {"E", "Juridica", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tipo);
    auto notas = rows(nota(c.tipo, ""));
    auto p = GeraDestinatario(*notas);
    EXPECT_EQ(p->text("TipoPessoa"), c.pessoa);
    EXPECT_EQ(p->value("ClienteExterior"), QVariant(c.exterior));
    EXPECT_EQ(p->object("Endereco")->object("Cidade")->value("IBGE"), QVariant(4205407));
  }
  auto vazio = rows(nota("", ""));
  try {
    GeraDestinatario(*vazio);
    ADD_FAILURE();
  } catch (const EMultiCTe& e) {
    EXPECT_EQ(e.message(),
              QString::fromUtf8("Erro na geração do Destinatário. (\nTipo do destinatário (TIPO_DEST) não informado.)"));
  }
  auto semTipo = rows(pessoaEmpresa(""));
  EXPECT_THROW(GeraRemetente(*semTipo), EMultiCTe);
  try {
    GeraRemetente(*semTipo);
  } catch (const EMultiCTe& e) {
    EXPECT_EQ(e.message(), QString::fromUtf8("Erro na geração do Remetente. (\nTipo de pessoa do remetente (TIPO_PESSOA) "
                                             "não informado.)"));
  }
  auto nenhuma = rows("SELECT 1 X FROM DUAL WHERE 1 = 0");
  try {
    GeraTransportadora(*nenhuma);
    ADD_FAILURE();
  } catch (const EMultiCTe& e) {
    EXPECT_EQ(e.message(), QString::fromUtf8("Erro na geração do Transportadora. (\nTransportadora não informada ou "
                                             "não localizada.)"));
  }
}

TEST_F(MultiCTeEnvio, RecordOfOneInvoice) {
  auto notas = rows(nota("J", "Jose"));
  auto romaneio = rows("SELECT 1 TIPO_TRANSPORTE, 'VENDA' TIPO_OPERACAO, 'Venda' DESCRICAO_TIPO_OPERACAO FROM DUAL");
  auto itens = rows(
      "SELECT 'P1' CODIGO_PRODUTO, 'Picanha' DESCRICAO, '10' CODIGO_GRUPO, 'Bovinos' DESCRICAO_GRUPO, 1.5 PESO_LIQUIDO, "
      "1.6 PESO_BRUTO, 10 QUANTIDADE, 'KG' UNIDADE_MEDIDA, 59.9 VALOR_UNITARIO, 1 CODIGO_TIPO_CARGA, "
      "'RESFRIADO' DESCRICAO_TIPO_CARGA FROM DUAL UNION ALL "
      "SELECT 'P2', 'Costela', '10', 'Bovinos', 2, 2.1, 4, 'KG', 30, 3, 'MISTA' FROM DUAL");
  auto veiculos = rows(veiculo(1, "ABC1D23", "TRUCK") + " UNION ALL " + veiculo(2, "CAR0001", "CARRETA") +
                       " UNION ALL " + veiculo(3, "CAR0002", "BITREM"));
  auto remetente = rows(pessoaEmpresa("J"));
  auto transportadora = rows(pessoaEmpresa("J"));
  DadosCarga d{notas.get(), romaneio.get(), itens.get(), veiculos.get(), remetente.get(), transportadora.get(), 12, true};
  const auto c = MontaCargaIntegracao(d);
  const auto e = Writer::object(*c, "cargaIntegracao", "http://tempuri.org/");
  QStringList nomes;
  for (const auto& m : e.children()) nomes << m.name();
  EXPECT_EQ(nomes, QStringList({"Destinatario", "Distancia", "FecharCargaAutomaticamente", "Filial", "ModeloVeicular",
                                "Motoristas", "NumeroCarga", "NumeroPedidoEmbarcador", "OrdemEntrega", "PesoBruto",
                                "PesoLiquido", "Produtos", "Remetente", "TipoCargaEmbarcador", "TipoOperacao",
                                "TipoPagamento", "TipoTomador", "TransportadoraEmitente", "Veiculo"}));
  EXPECT_EQ(c->text("PesoBruto"), "1000.25");
  EXPECT_EQ(c->text("PesoLiquido"), "980.5");
  EXPECT_EQ(c->text("Distancia"), "152");
  EXPECT_EQ(c->object("Filial")->text("CodigoIntegracao"), "12");
  // Products and the driver stand in their contracts' namespaces.
  const QString base = "http://schemas.datacontract.org/2004/07/";
  EXPECT_EQ(e.children()[11].children()[0].ns(), base + "Dominio.ObjetosDeValor.Embarcador.Pedido");
  EXPECT_EQ(e.children()[5].children()[0].ns(), base + "Dominio.ObjetosDeValor.Embarcador.Carga");
  EXPECT_EQ(c->objects("Motoristas")[0]->text("CPF"), "12345678909");
  // The cargo type of the last item row; the tractor with the last trailer's model.
  EXPECT_EQ(c->object("TipoCargaEmbarcador")->text("Descricao"), "MISTA");
  const DataObject* tracao = c->object("Veiculo");
  EXPECT_EQ(tracao->objects("Reboques").size(), 2);
  EXPECT_EQ(tracao->object("ModeloVeicular")->text("CodigoIntegracao"), "BITREM");
  EXPECT_EQ(tracao->object("ModeloVeicular")->text("TipoModeloVeicular"), "Reboque");
  EXPECT_EQ(tracao->text("TipoCarroceria"), "Sider");
  EXPECT_EQ(c->object("ModeloVeicular")->text("CodigoIntegracao"), "BITREM");
  EXPECT_EQ(c->objects("Produtos")[1]->objects("ProdutoLotes").size(), 0);
  EXPECT_TRUE(c->objects("Produtos")[1]->isSpecified("ProdutoLotes"));

  // No driver name: no Motoristas; trailers without a tractor: no Veiculo and no ModeloVeicular.
  auto semMotorista = rows(nota("J", ""));
  auto soReboques = rows(veiculo(2, "CAR0001", "CARRETA"));
  d.notas = semMotorista.get();
  d.veiculos = soReboques.get();
  const auto c2 = MontaCargaIntegracao(d);
  EXPECT_FALSE(c2->isSpecified("Motoristas"));
  EXPECT_FALSE(c2->isSpecified("Veiculo"));
  EXPECT_FALSE(c2->isSpecified("ModeloVeicular"));
}

}  // namespace
