#pragma once
// A billed invoice with everything the NF-e text needs: company and client with their postal codes
// and cities, sales parameters writing the TXT file into a folder of the test, an order on a load
// with its carrier, one item with its taxes, two titles of a sales agent and one ICMS tax row. The server's clock is
// pinned to 19/12/2026 10:20:30.

#include "framework/tests/librarytest.h"
#include "platform/printing/desktoplauncher.h"
#include "platform/printing/printdialogs.h"
#include "platform/ui/scripted.h"
#include "edoc/nfe/U_NFe.h"

#include <QDir>
#include <QFile>

using namespace zorda::printing::nfe;

class NFeTest : public LibraryTest {
 protected:
  void SetUp() override {
    LibraryTest::SetUp();
    ASSERT_TRUE(pasta.isValid());
    zorda::data::ConnectionRegistry::instance().engineDatabase(path)->clock().pin(ora::makeDateTime(2026, 12, 19, 10, 20, 30));
    exec("INSERT INTO ZORDA_FIS.PAIS (ID_PAIS, CODIGO_PAIS, DESCRICAO, CODIGO_BACEN) VALUES (1, '55', 'Brasil', 1058)");
    exec("INSERT INTO ZORDA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE) VALUES (1, 'SAO PAULO', 'SP', 3550308)");
    exec("INSERT INTO ZORDA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE) VALUES (2, 'CAMPINAS', 'SP', 3509502)");
    exec("INSERT INTO ZORDA_FIN.CEP (CEP, CODIGO_CIDADE) VALUES ('01001-000', 1)");
    exec("INSERT INTO ZORDA_FIN.CEP (CEP, CODIGO_CIDADE) VALUES ('13010-000', 2)");
    exec("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, NOME_FANTASIA, CGC, INSCRICAO_ESTADUAL, ENDERECO, NUMERO,"
         " BAIRRO, CIDADE, UF, CEP, FONE, RAMO_ATIVIDADE, ID_PAIS, SIF) VALUES (1, 'Frigorífico Álamo Ltda', 'Álamo',"
         " '12.345.678/0001-95', '123.456.789.110', 'Rua das Flores', '100', 'Centro', 'São Paulo', 'SP', '01001-000',"
         " '(11) 3333-4444', 'FRIG', 1, '1234')");
    exec("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, RAZAO_SOCIAL, TIPO_PESSOA, CGC, INSCRICAO_ESTADUAL, UF, ENDERECO,"
         " BAIRRO, CEP, FONE, ID_PAIS) VALUES (10, 'Mercado', 'Mercado D''Oeste', 'J', '98.765.432/0001-98', '987.654.321.000',"
         " 'SP', 'Av. Brasil', 'Jardim', '13010-000', '19 99876-5432', 1)");
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PARAMETROS (CODIGO_EMPRESA, VERSAO_XML_NFE, IDENTIFICACAO_AMBIENTE_NFE, TIPO_EMISSOR,"
                        " PASTA_DESTINO_NFE, VERSAO_PROCESSO_EMISSAO_NFE, FORMATO_IMPRESSAO_DANFE, IMPRIME_DANFE_CONFERENCIA,"
                        " EXIBE_VALOR_FRETE_NFE, UTILIZA_NFE, IP_NFE, PORTA_NFE) VALUES (1, '2.00', 2, 2, '%1', 'ZORDA 1.0', '1', 0, 1, 1,"
                        " '127.0.0.1', 8080)")
             .arg(pasta.path()));
    exec("INSERT INTO ZORDA_VEN.CONDICAO_PAGAMENTO (SEQUENCIAL_CONDICAO_PAGAMENTO, DESCRICAO, TIPO_CONDICAO) VALUES (1, '30/60', 1)");
    exec("INSERT INTO ZORDA_MAT.NATUREZA_OPERACAO (CODIGO_NATUREZA_OPERACAO, NOME) VALUES (5101, 'Venda de produção')");
    exec("INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC, INSCRICAO_ESTADUAL, ENDERECO, NUMERO, UF,"
         " CIDADE) VALUES (30, 'Transportes Rápidos', '11.222.333/0001-81', 'ISENTO', 'Rod. SP 330', 'km 10', 'SP', 'Jundiaí')");
    exec("INSERT INTO ZORDA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA, SITUACAO, PLACA_VEICULO, UF_PLACA, NUMERO_LACRE)"
         " VALUES (900, 1, DATE '2026-12-14', 'F', 'ABC-1234', 'SP', 'L55')");
    exec("INSERT INTO ZORDA_FIS.CLASSIFICACAO_FISCAL (ID_CLASSIFICACAO_FISCAL, CODIGO_CLASSIFICACAO, CODIGO_NCM)"
         " VALUES (7, 'A', '0201.30.00')");
    exec("INSERT INTO ZORDA_VEN.PRODUTO (SEQUENCIAL_PRODUTO, CODIGO_PRODUTO, DESCRICAO, DESCRICAO_FATURAMENTO, CODIGO_UNIDADE_MEDIDA,"
         " ID_CLASSIFICACAO_FISCAL) VALUES (1, 101, 'Picanha', 'Picanha Bovina', 'KG', 7)");
    exec("INSERT INTO ZORDA_FIN.TIPO_COMISSAO (ID_TIPO_COMISSAO, DESCRICAO, COMPOSICAO) VALUES (1, 'Venda', 'V')");
    exec("INSERT INTO ZORDA_FIN.TIPO_COMISSAO (ID_TIPO_COMISSAO, DESCRICAO, COMPOSICAO) VALUES (2, 'Revenda', 'R')");
    exec("INSERT INTO ZORDA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL, ID_TIPO_COMISSAO) VALUES (5, 'Vendedor', 1)");
    exec("INSERT INTO ZORDA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL, ID_TIPO_COMISSAO) VALUES (6, 'Acougueiro', 2)");
    nota(1001, 1234, 500);
    item(1, 1001);
    titulo(1, 1001, 500, "1234-1", 1783.88, "2027-01-13");
    titulo(2, 1001, 500, "1234-2", 1783.87, "2027-02-12");
    exec("INSERT INTO ZORDA_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_NOTA_SAIDA, CONTADOR, TIPO_IMPOSTO, TIPO_TRIBUTACAO,"
         " CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO, OBSERVACOES) VALUES (1001, 1, 1, 1, 5101, 3567.75, 12,"
         " 428.13, 'ICMS normal')");
    // The PIS (type 3) and COFINS (type 4) rows that W02 totals.
    exec("INSERT INTO ZORDA_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_NOTA_SAIDA, CONTADOR, TIPO_IMPOSTO, TIPO_TRIBUTACAO,"
         " CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO, OBSERVACOES) VALUES (1001, 2, 3, 1, 5101, 3567.75, 1.65,"
         " 58.87, 'PIS normal')");
    exec("INSERT INTO ZORDA_FIS.TRIBUTACAO_SAIDA (SEQUENCIAL_NOTA_SAIDA, CONTADOR, TIPO_IMPOSTO, TIPO_TRIBUTACAO,"
         " CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO, OBSERVACOES) VALUES (1001, 3, 4, 1, 5101, 3567.75, 7.6,"
         " 271.15, 'COFINS normal')");
  }
  void TearDown() override {
    zorda::data::ConnectionRegistry::instance().engineDatabase(path)->clock().unpin();
    LibraryTest::TearDown();
  }

  void exec(const char* sql) { host.execute(QString::fromUtf8(sql)); }
  void exec(const QString& sql) { host.execute(sql); }

  // An outgoing invoice of load 900 with its order.
  void nota(int seq, int numero, int pedido, const QString& extra = QString()) {
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE, SEQUENCIAL_ROMANEIO,"
                        " SITUACAO, SEQUENCIAL_CONDICAO_PAGAMENTO, ORDEM_CARREGAMENTO) VALUES (%1, %2, 1, 10, 900, 'F', 1, 2)")
             .arg(pedido)
             .arg(pedido + 6501));
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, NOTA_SAIDA, SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, SERIE,"
                        " DATA_SAIDA, DATA_EMISSAO, TOTAL_PRODUTOS, VALOR_TOTAL, QUANTIDADE_VOLUMES, ESPECIE_VOLUMES, MARCA, SITUACAO,"
                        " SEQUENCIAL_ROMANEIO, PESO_LIQUIDO, PESO_BRUTO, CODIGO_CLIENTE, SEQUENCIAL_TRANSPORTADORA, TIPO_FRETE, FRETE,"
                        " OBSERVACOES, OBSERVACOES_CORPO, OBSERVACOES_ADICIONAIS, DESCONTO_VALOR, DESPESAS_ACESSORIAS, VALOR_IPI)"
                        " VALUES (%1, %2, %3, 1, '1', DATE '2026-12-14', DATE '2026-12-14', 3567.75, 3567.75, 10, 'CAIXA', 'ALAMO', 'I',"
                        " 900, 100.5, 110.25, 10, 30, 'C', 0, 'Obs fiscal', 'Corpo', 'Adicional', 0, 0, 0)")
             .arg(seq)
             .arg(numero)
             .arg(pedido));
    if (!extra.isEmpty())
      exec(QStringLiteral("UPDATE ZORDA_MAT.NOTA_SAIDA SET %1 WHERE SEQUENCIAL_NOTA_SAIDA = %2").arg(extra).arg(seq));
  }
  void item(int id, int nota) {
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_SAIDA_PRODUTO (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO,"
                        " CODIGO_PRODUTO, QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, PESO, CODIGO_NATUREZA_OPERACAO,"
                        " CODIGO_SITUACAO_TRIBUTARIA, ALIQUOTA_ICMS, MODALIDADE_BC_ICMS, BASE_CALCULO_ICMS, VALOR_ICMS, CST_IPI, CST_PIS,"
                        " BASE_CALCULO_PIS, ALIQUOTA_PIS, VALOR_PIS, CST_COFINS, BASE_CALCULO_COFINS, ALIQUOTA_COFINS, VALOR_COFINS)"
                        " VALUES (%1, %2, 1, 101, 10, 35.5, 'P', 100.5, 5101, '000', 12, 3, 3567.75, 428.13, '50', '01', 3567.75, 1.65,"
                        " 58.87, '01', 3567.75, 7.6, 271.15)")
             .arg(id)
             .arg(nota));
  }
  void titulo(int seq, int nota, int pedido, const char* numero, double valor, const char* vencimento) {
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, CODIGO_EMPRESA, NUMERO_TITULO, CODIGO_CLIENTE,"
                        " DATA_EMISSAO, DATA_VENCIMENTO, VALOR, CODIGO_REPRESENTANTE) VALUES (%1, 1, '%2', 10, DATE '2026-12-14',"
                        " DATE '%3', %4, 5)")
             .arg(seq)
             .arg(QLatin1String(numero), QLatin1String(vencimento))
             .arg(valor, 0, 'f', 2));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.RELACIONAMENTO_TITULO_RECEBER (SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_PEDIDO,"
                        " SEQUENCIAL_NOTA_SAIDA) VALUES (%1, %2, %3)")
             .arg(seq)
             .arg(pedido)
             .arg(nota));
  }

  // Runs the generator as a caller does: created, assigned to F_NFe, shown, released.
  void gera(std::initializer_list<int> chaves, const QString& tipo = QStringLiteral("F"), double nfini = -1) {
    auto* f = zorda::ui::create<TF_NFe>(&app);
    F_NFe = f;
    f->Show();
    TNronf n{};
    int i = 0;
    for (int c : chaves)
      n[++i] = c;
    try {
      f->gerarNFe(n, i, tipo, nfini, 1);
    } catch (...) {
      arquivo = f->arquivoGerado;
      f->Free();
      throw;
    }
    arquivo = f->arquivoGerado;
    f->Free();
  }

  // Runs the generator as gera does, expecting no dialog but its success box for the file `nome`.
  void geraArquivo(const QString& nome, std::initializer_list<int> chaves, const QString& tipo) {
    zorda::ui::ScriptedMessages m;
    m.expectMessage(zorda::ui::TMsgDlgType::mtInformation,
                    QStringLiteral("Arquivo ") + nome + QStringLiteral(" gerado com sucesso!\rSalvo em: ") + pasta.path());
    gera(chaves, tipo);
    EXPECT_EQ(m.verify(), QString());
  }

  QStringList arquivos() const { return QDir(pasta.path()).entryList(QDir::Files); }
  QByteArray conteudo(const QString& nome) const {
    QFile f(QDir(pasta.path()).filePath(nome));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  QTemporaryDir pasta;
  QString arquivo;
};
