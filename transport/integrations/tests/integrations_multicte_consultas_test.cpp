// The statements of "Envia" that read the sender, the carrier and the vehicles of a load.
#include "framework/tests/librarytest.h"
#include "transport/integrations/U_MultiCTe_sql.h"

namespace sql = zorda::transport::integrations::sql;

namespace {

class MultiCTeConsultas : public LibraryTest {
 protected:
  void SetUp() override {
    LibraryTest::SetUp();
    host.execute("INSERT INTO ZORDA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE) "
                 "VALUES (1, 'Chapeco', 'SC', 4204202)");
    host.execute("INSERT INTO ZORDA_FIN.CEP (CEP, CODIGO_CIDADE) VALUES ('89800-000', 1)");
    host.execute("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, NOME_FANTASIA, CGC, CEP, TIPO_PESSOA) "
                 "VALUES (1, 'Frigorifico Um SA', 'Frigo Um', '11.222.333/0001-81', '89800-000', 'J')");
    host.execute("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, FANTASIA, TIPO_ENTIDADE, CEP) "
                 "VALUES (50, 'Rapido', 'J', '89800-000')");
    host.execute("INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC, ID_ENTIDADE, "
                 "RNTRC) VALUES (5, 'Transportes Rapido Ltda', '55444333000100', 50, '123456')");
    host.execute("INSERT INTO ZORDA_FRO.TIPO_FROTA (CODIGO_TIPO, DESCRICAO) VALUES (7, 'Cavalo')");
    host.execute("INSERT INTO ZORDA_FRO.TIPO_FROTA (CODIGO_TIPO, DESCRICAO) VALUES (8, 'Carreta')");
  }
  void equipamento(int codigo, const QString& placa, const QString& rodado, const QString& carroceria, int tipo) {
    host.execute(QString("INSERT INTO ZORDA_FRO.EQUIPAMENTO (CODIGO_EQUIPAMENTO, NUMERO_PLACA, TIPO_RODADO, "
                         "TIPO_CARROCERIA, CODIGO_TIPO, CAPACIDADE_CARGA) VALUES (%1, '%2', %3, %4, %5, 27000)")
                     .arg(codigo)
                     .arg(placa, rodado.isEmpty() ? "NULL" : "'" + rodado + "'",
                          carroceria.isEmpty() ? "NULL" : "'" + carroceria + "'")
                     .arg(tipo));
  }
  // One line per row: the columns given, separated by "|".
  QStringList linhas(const QString& statement, const QString& param, double valor, const QStringList& colunas) {
    zorda::data::Query q(&dm->Database1);
    q.sql().setText(statement);
    q.paramByName(param).setAsFloat(valor);
    q.open();
    QStringList out;
    for (q.first(); !q.eof(); q.next()) {
      QStringList v;
      for (const QString& c : colunas) v << q.fieldByName(c).asString();
      out << v.join('|');
    }
    return out;
  }
};

TEST_F(MultiCTeConsultas, SenderAndCarrier) {
  EXPECT_EQ(linhas(sql::kRemetente, "CODIGO_EMPRESA", 1,
                   {"CNPJ_CPF", "CODIGO_ATIVIDADE", "NUMERO_CARTAO_CIOT", "CODIGO_MUNICIPIO_IBGE", "TIPO_PESSOA",
                    "RAZAO_SOCIAL", "NOME_FANTASIA"}),
            QStringList({"11.222.333/0001-81|2|0|4204202|J|Frigorifico Um SA|Frigo Um"}));
  EXPECT_EQ(linhas(sql::kTransportadora, "SEQUENCIAL_TRANSPORTADORA", 5,
                   {"CNPJ_CPF", "RAZAO_SOCIAL", "NOME_FANTASIA", "TIPO_PESSOA", "RNTRC", "LIBERACAO_PAGAMENTO",
                    "CODIGO_MUNICIPIO_IBGE"}),
            QStringList({"55444333000100|Transportes Rapido Ltda|Rapido|J|123456|0|4204202"}));
  EXPECT_TRUE(linhas(sql::kTransportadora, "SEQUENCIAL_TRANSPORTADORA", 6, {"CNPJ_CPF"}).isEmpty());
}

TEST_F(MultiCTeConsultas, VehiclesOfTheLoad) {
  equipamento(1, "ABC-1D23", "03", "05", 7);
  equipamento(2, "CAR 0001", "", "07", 8);
  equipamento(3, "CAR0002", "01", "02", 8);
  const QStringList colunas = {"ORDEM", "TIPO_VEICULO", "PLACA_VEICULO", "TIPO_MODELO_VEICULAR_CARGA", "TIPO_RODADO",
                               "TIPO_CARROCERIA", "CODIGO_MODELO_VEICULAR", "DESCRICAO_MODELO_VEICULAR"};
  // The one load number is bound at each of the three uses.
  host.execute("INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, PLACA_VEICULO, PLACA_CARRETA, PLACA_CARRETA2) "
               "VALUES (9001, 'ABC 1D23', 'CAR-0001', 'CAR 0002')");
  EXPECT_EQ(linhas(sql::kVeiculo, "SEQUENCIAL_ROMANEIO", 9001, colunas),
            QStringList({"1|0|ABC1D23|4|3|6|7|Cavalo", "2|1|CAR0001|3|0|0|8|Carreta", "3|1|CAR0002|3|1|2|8|Carreta"}));
  // A second trailer without equipment is left out; a trailer plate without equipment stays.
  host.execute("INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, PLACA_VEICULO, PLACA_CARRETA, PLACA_CARRETA2) "
               "VALUES (9002, NULL, 'XYZ9999', 'NAO0000')");
  EXPECT_EQ(linhas(sql::kVeiculo, "SEQUENCIAL_ROMANEIO", 9002, colunas), QStringList({"2|1|XYZ9999|3|0|0||"}));
}

TEST_F(MultiCTeConsultas, ItemsAndCargoType) {
  host.execute("INSERT INTO ZORDA_MAT.GRUPO (CODIGO_FAMILIA, CODIGO_GRUPO, NOME) VALUES (1, 10, 'Bovinos')");
  host.execute("INSERT INTO ZORDA_VEN.TIPO_CONSERVACAO (ID_TIPO_CONSERVACAO, DESCRICAO) VALUES (1, 'Resfriado')");
  host.execute("INSERT INTO ZORDA_VEN.TIPO_CONSERVACAO (ID_TIPO_CONSERVACAO, DESCRICAO) VALUES (2, 'CONGELADO')");
  // material: conservation types of its products
  const struct {
    int material;
    QList<int> tipos;
  } materiais[] = {{100, {1}}, {200, {2, 2}}, {300, {1, 2}}};
  int produto = 0;
  for (const auto& m : materiais) {
    host.execute(QString("INSERT INTO ZORDA_MAT.MATERIAL (CODIGO_MATERIAL, CODIGO_FAMILIA, CODIGO_GRUPO, PESO_LIQUIDO, "
                         "PESO_BRUTO) VALUES (%1, 1, 10, 1.5, 1.6)").arg(m.material));
    for (int t : m.tipos)
      host.execute(QString("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_MATERIAL, ID_TIPO_CONSERVACAO) "
                           "VALUES (%1, %2, %3)").arg(++produto).arg(m.material).arg(t));
    host.execute(QString("INSERT INTO ZORDA_NFE.ITEM_NOTA (ID_ITEM_NOTA, ID_NOTA_FISCAL, CODIGO_PRODUTO, CODIGO_MATERIAL, "
                         "UNIDADE_MEDIDA) VALUES (%1, 77, 'P%1', %1, 'KG')").arg(m.material));
  }
  EXPECT_EQ(linhas(sql::kItensNotaFiscal, "ID_NOTA_FISCAL", 77,
                   {"CODIGO_PRODUTO", "DESCRICAO_GRUPO", "PESO_LIQUIDO", "CODIGO_TIPO_CARGA", "DESCRICAO_TIPO_CARGA"}),
            QStringList({"P100|Bovinos|1,5|1|RESFRIADO", "P200|Bovinos|1,5|2|CONGELADO", "P200|Bovinos|1,5|2|CONGELADO",
                         "P300|Bovinos|1,5|3|MISTA", "P300|Bovinos|1,5|3|MISTA"}));
}

TEST_F(MultiCTeConsultas, LoadWithACancelledPlatformRecordCanBeSentAgain) {
  host.execute("INSERT INTO ZORDA_VEN.TIPO_OPERACAO_TRANSP (ID_TIPO_OPERACAO_TRANSP, DESCRICAO, CODIGO_INTEGRACAO_MULTICTE) "
               "VALUES (3, 'Venda', 'VENDA')");
  host.execute("INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, SEQUENCIAL_TRANSPORTADORA, "
               "PLACA_VEICULO, TIPO_TRANSPORTE, ID_TIPO_OPERACAO_TRANSP) VALUES (9001, 1, 5, 'ABC 1D23', 'PR', 3)");
  const QStringList colunas = {"PLACA_VEICULO", "TIPO_TRANSPORTE", "TIPO_OPERACAO", "DESCRICAO_TRANSPORTADOR",
                               "SITUACAO_CARGA_MULTICTE", "DESCR_SIT_CARGA_MULTICTE", "MDFE_DESCRICAO_SITUACAO"};
  EXPECT_EQ(linhas(sql::kRomaneio, "SEQUENCIAL_ROMANEIO", 9001, colunas),
            QStringList({QString::fromUtf8("ABC1D23|0|VENDA|5 - Transportes Rapido Ltda||Aguardando Envio|Não Emitido")}));
  // Only a cancelled record: the load still shows, waiting to be sent.
  host.execute("INSERT INTO ZORDA_VEN.ROMANEIO_MULTICTE (ID_ROMANEIO_MULTICTE, SEQUENCIAL_ROMANEIO, PROTOCOLO_INTEGRACAO, "
               "SITUACAO_CARGA_MULTICTE, SITUACAO_CANCELAMENTO) VALUES (1, 9001, 500, 'Cancelada', 'C')");
  EXPECT_EQ(linhas(sql::kRomaneio, "SEQUENCIAL_ROMANEIO", 9001, colunas),
            QStringList({QString::fromUtf8("ABC1D23|0|VENDA|5 - Transportes Rapido Ltda||Aguardando Envio|Não Emitido")}));
  // A later sending: its record shows.
  host.execute("INSERT INTO ZORDA_VEN.ROMANEIO_MULTICTE (ID_ROMANEIO_MULTICTE, SEQUENCIAL_ROMANEIO, PROTOCOLO_INTEGRACAO, "
               "SITUACAO_CARGA_MULTICTE, MDFE_SITUACAO) VALUES (2, 9001, 700, 'AgNFe', 'A')");
  EXPECT_EQ(linhas(sql::kRomaneio, "SEQUENCIAL_ROMANEIO", 9001, colunas),
            QStringList({"ABC1D23|0|VENDA|5 - Transportes Rapido Ltda|AgNFe|Aguardando NFe|Autorizada"}));
}

TEST_F(MultiCTeConsultas, InvoicesOfTheLoad) {
  host.execute("INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, KM_INICIAL, KM_FINAL) VALUES (8000, 0, 0)");
  host.execute("INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, KM_INICIAL, KM_FINAL) VALUES (9001, 1500, 1350)");
  // Three orders on load 9001; order 11 rode on load 8000 before, order 13 is a re-delivery not yet delivered here.
  const struct {
    int pedido;
    int ordem;
    int reentrega;
    const char* situacao;
  } pedidos[] = {{11, 1, 0, "A"}, {12, 2, 0, "P"}, {13, 3, 1, "A"}};
  for (const auto& p : pedidos) {
    host.execute(QString("INSERT INTO ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO, NUMERO_PEDIDO, "
                         "ORDEM_CARREGAMENTO, REENTREGA) VALUES (%1, 9001, %1, %2, %3)")
                     .arg(p.pedido)
                     .arg(p.ordem)
                     .arg(p.reentrega));
    host.execute(QString("INSERT INTO ZORDA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, NUMERO_DOCUMENTO, "
                         "TIPO_DEST) VALUES (%1, 1, '%2', %1, 'J')")
                     .arg(100 + p.pedido)
                     .arg(p.situacao));
    host.execute(QString("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO, "
                         "CODIGO_EMPRESA, ID_NOTA_FISCAL) VALUES (%1, %2, 9001, 1, %1)")
                     .arg(100 + p.pedido)
                     .arg(p.pedido));
  }
  host.execute("INSERT INTO ZORDA_VEN.ITEM_MULTICTE (ID_ITEM_MULTICTE, SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO, INTEGRADO, "
               "PROTOCOLO_INTEGRACAO_CARGA) VALUES (1, 8000, 11, 1, 400)");
  host.execute("INSERT INTO ZORDA_VEN.ITEM_MULTICTE (ID_ITEM_MULTICTE, SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO, INTEGRADO, "
               "PROTOCOLO_INTEGRACAO_CARGA) VALUES (2, 9001, 11, 1, 500)");
  // A row of a cancelled platform record of this load is left out.
  host.execute("INSERT INTO ZORDA_VEN.ITEM_MULTICTE (ID_ITEM_MULTICTE, SEQUENCIAL_ROMANEIO, SEQUENCIAL_PEDIDO, INTEGRADO, "
               "PROTOCOLO_INTEGRACAO_CARGA) VALUES (3, 9001, 12, 1, 300)");
  host.execute("INSERT INTO ZORDA_VEN.ROMANEIO_MULTICTE (ID_ROMANEIO_MULTICTE, SEQUENCIAL_ROMANEIO, PROTOCOLO_INTEGRACAO, "
               "SITUACAO_CANCELAMENTO) VALUES (1, 9001, 300, 'C')");
  const QStringList colunas = {"NUMERO_DOCUMENTO", "SEL", "SITUACAO_NOTA", "ORDEM_ENTREGA", "TOTAL_KM", "CTE_INTEGRADO",
                               "ID_ITEM_MULTICTE", "TOTAL_NAO_INTEGRADO"};
  EXPECT_EQ(linhas(sql::kNotasFiscais, "SEQUENCIAL_ROMANEIO", 9001, colunas),
            QStringList({QString::fromUtf8("111|0|Autorizada|2|150|SIM|2|1"),
                         QString::fromUtf8("112|1|Processamento|1|150|NÃO||1")}));
  // Delivered on this load: the re-delivery order is listed too.
  host.execute("INSERT INTO ZORDA_VEN.CONTROLE_PEDIDO_ENTREGAS (ID_CONTROLE_PEDIDO_ENTREGAS, SEQUENCIAL_PEDIDO, "
               "SEQUENCIAL_ROMANEIO, SITUACAO) VALUES (1, 13, 9001, 'F')");
  EXPECT_EQ(linhas(sql::kNotasFiscais, "SEQUENCIAL_ROMANEIO", 9001, {"NUMERO_DOCUMENTO", "ORDEM_ENTREGA", "TOTAL_NAO_INTEGRADO"}),
            QStringList({"111|3|2", "112|2|2", "113|1|2"}));
}

}  // namespace
