// The billed-invoice list's print statements as the layouts open them: the invoice row's columns,
// the text rows of the delivery place, the ICMS group of the destination region.

#include "layoutstest.h"

#include "platform/data/field.h"
#include "platform/data/query.h"

#include <QApplication>

namespace {

class Consultas : public SaidaTest {
 protected:
  zorda::billing::TF_Nota_Faturada* forma() {
    zorda::billing::TF_Nota_Faturada* l = zorda::billing::F_Nota_Faturada;
    return l ? l : lista();
  }
  // The invoice row of invoice 10 as the key-0 layouts select it.
  QString cabecalho(const char* coluna) {
    auto* l = forma();
    exec(QStringLiteral("DELETE ZORDA.CLAUSULA_IN WHERE CHAVE = 0"));
    exec(QStringLiteral("INSERT INTO ZORDA.CLAUSULA_IN (CHAVE, NUMERO) VALUES (0, 10)"));
    zorda::data::Query& q = l->Q_Imprime_Nota;
    q.close();
    q.sql().setText(l->sql_impressao);
    q.sql().add(QStringLiteral(" AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM ZORDA.CLAUSULA_IN WHERE CHAVE = 0)"));
    q.open();
    EXPECT_FALSE(q.eof());
    return q.fieldByName(QLatin1String(coluna)).asString();
  }
  // "TIPO:text:amount" of each row of the meat-packing item statement of invoice 10.
  QStringList itens(const char* coluna = "OBSERVACAO_CORPO") {
    auto* l = forma();
    zorda::data::Query& q = l->Q_Item_Nota;
    q.close();
    q.sql().setText(l->Q_Item_Nota_Frig.sql().text());
    q.paramByName(QStringLiteral("sequencial_nota_saida")).setAsInteger(10);
    q.open();
    QStringList out;
    for (q.first(); !q.eof(); q.next())
      out << q.fieldByName(QStringLiteral("TIPO")).asString() + u':' + q.fieldByName(QLatin1String(coluna)).asString();
    return out;
  }
};

}  // namespace

TEST_F(Consultas, ColunasDaNotaDoPedidoEDoCadastro) {
  notaDaPagina();
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, NOME_FANTASIA, FONE) VALUES (7, 'ZE VENDAS', '(43) 9999-0000')"));
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.LOCAL_ENTREGA (SEQUENCIAL_LOCAL_ENTREGA, CODIGO_CLIENTE, NOME, FILIAL) VALUES (3, 1, 'CD NORTE', 'FILIAL 2')"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET CODIGO_REPRESENTANTE = 7, SEQUENCIAL_LOCAL_ENTREGA = 3, ORDEM_CARREGAMENTO = 4,"
                      " DESCONTO_PROMOCIONAL = 2.5, SEQUENCIAL_REGIAO_VENDA = 9"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.CATEGORIA_PEDIDO SET DESTACA_ICMS = 1, VENDA_ORGAO_PUBLICO = 1"));
  const struct {
    const char* coluna;
    QString valor;
  } casos[] = {
      {"NOME_FANTASIA_REPRESENTANTE", QStringLiteral("ZE VENDAS")},
      {"FONE_REPRESENTANTE", QStringLiteral("(43) 9999-0000")},
      {"CODIGO_REPRESENTANTE", QStringLiteral("7")},
      {"FILIAL_LOCAL_ENTREGA", QStringLiteral("FILIAL 2")},
      {"ORDEM_CARREGAMENTO", QStringLiteral("4")},
      {"MENOR_ORDEM_CARREGAMENTO", QStringLiteral("4")},
      {"DESCONTO_PROMOCIONAL", QStringLiteral("2.5")},
      {"SEQUENCIAL_REGIAO_VENDA", QStringLiteral("9")},
      {"DESTACA_ICMS", QStringLiteral("1")},
      {"VENDA_ORGAO_PUBLICO", QStringLiteral("1")},
      {"TIPO_PESSOA_TRANSP", QString()},
      {"CIDADE_CLIENTE", QStringLiteral("LONDRINA")},
      {"CGC_CLIENTE", QStringLiteral("12345678000195")},
  };
  for (const auto& c : casos)
    EXPECT_EQ(cabecalho(c.coluna).replace(u',', u'.'), c.valor) << c.coluna;
}

TEST_F(Consultas, EnderecoDaEntidadeNosMetodosCEF) {
  notaDaPagina();
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CPF_CNPJ, ENDERECO, CIDADE, UF, INSCRICAO_ESTADUAL)"
                      " VALUES (55, 55, 'Cliente Um', '98.765.432/0001-98', 'AV BRASIL, 9', 'MARINGA', 'PR', '111222')"));
  exec(QStringLiteral("UPDATE ZORDA_FIN.CLIENTE SET ID_ENTIDADE = 55"));
  const struct {
    const char* metodo;
    QString endereco, cidade, documento, inscricao;
  } casos[] = {
      {"METODO_C", "AV BRASIL, 9", "MARINGA", "98765432000198", "111222"},
      {"METODO_F", "AV BRASIL, 9", "MARINGA", "98765432000198", "111222"},
      {"METODO_J", "RUA DAS FLORES, 100", "LONDRINA", "12345678000195", "9012345678"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.metodo);
    exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET CALCULO_FATURAMENTO = :m"), {{QStringLiteral("m"), QLatin1String(c.metodo)}});
    EXPECT_EQ(cabecalho("ENDERECO_CLIENTE"), c.endereco);
    EXPECT_EQ(cabecalho("CIDADE_CLIENTE"), c.cidade);
    EXPECT_EQ(cabecalho("CGC_CLIENTE"), c.documento);
    EXPECT_EQ(cabecalho("INSCRICAO_ESTADUAL_CLIENTE"), c.inscricao);
  }
  // A foreign entity: no state, tax id or registration.
  exec(QStringLiteral("UPDATE ZORDA_VEN.ENTIDADE SET UF = 'EX'"));
  exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET CALCULO_FATURAMENTO = 'METODO_C'"));
  EXPECT_EQ(cabecalho("UF_CLIENTE"), QString());
  EXPECT_EQ(cabecalho("CGC_CLIENTE"), QString());
}

TEST_F(Consultas, LinhasDoLocalDeEntrega) {
  notaSaida(10, 10);
  item(10, 1, 10, 25, 40);
  exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET OBSERVACAO_LOCAL_ENTREGA = 'ENTREGAR NO ENDERECO ABAIXO'"));
  // Without a delivery place on the order: no such rows.
  EXPECT_EQ(itens(), (QStringList{QStringLiteral("1:")}));
  exec(QStringLiteral("INSERT INTO ZORDA_FIN.LOCAL_ENTREGA (SEQUENCIAL_LOCAL_ENTREGA, CODIGO_CLIENTE, NOME, ENDERECO, NUMERO, BAIRRO,"
                      " CIDADE, CEP, UF) VALUES (3, 1, 'CD NORTE', 'RUA B', '45', 'JARDIM', 'CAMBE', '86180-000', 'PR')"));
  exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET SEQUENCIAL_LOCAL_ENTREGA = 3"));
  EXPECT_EQ(itens(), (QStringList{QStringLiteral("1:"), QStringLiteral("7:ENTREGAR NO ENDERECO ABAIXO"),
                                  QStringLiteral("8:Local de Entrega: CD NORTE Endereco: RUA B 45"),
                                  QStringLiteral("9:Bairro: JARDIM Cidade: CAMBE Cep: 86180-000 UF: PR")}));
}

TEST_F(Consultas, GrupoDeIcmsDaRegiaoDeDestino) {
  notaSaida(10, 10);
  item(10, 1, 10, 25, 40);
  // A row of the group for another region of the same category is not the product's.
  exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_GRUPO_ICMS (ID_ITEM_GRUPO_ICMS, SEQUENCIAL_GRUPO_ICMS,"
                      " SEQUENCIAL_CATEGORIA_PEDIDO, DESTINO, CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA_ICMS) VALUES (2, 1, 1, 4, '040', 0)"));
  EXPECT_EQ(itens("ALIQUOTA_ICMS"), (QStringList{QStringLiteral("1:12")}));
  EXPECT_EQ(itens("CODIGO_SITUACAO_TRIBUTARIA"), (QStringList{QStringLiteral("1:000")}));
  exec(QStringLiteral("UPDATE ZORDA_MAT.ESTADO SET CODIGO_REGIAO_UF = 4 WHERE UF = 'PR'"));
  EXPECT_EQ(itens("CODIGO_SITUACAO_TRIBUTARIA"), (QStringList{QStringLiteral("1:040")}));
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
