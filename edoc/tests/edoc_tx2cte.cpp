// The CT-e text against files written by hand from the layout, byte for byte, and the groups whose
// presence depends on the version, the CT-e's kind and its rows.
#include "edoc/tests/edoctest.h"

#include "framework/U_ZORDA.h"

#include <QFile>

namespace {
const QString kChave = QStringLiteral("35261211222333000181570010000001231000001234");
const QString kChaveAntiga = QStringLiteral("35261211222333000181570010000001241000001247");

QByteArray golden(const char* nome) {
  QFile f(QStringLiteral(EDOC_GOLDEN_DIR "/") + QString::fromLatin1(nome));
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
  return f.readAll();
}
}  // namespace

class EdocTx2CteTest : public EdocTest {
 protected:
  void SetUp() override {
    EdocTest::SetUp();
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.ESTADO (UF, NOME, FUSO_HORARIO) VALUES ('SP', 'São Paulo', '-03:00')"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE) VALUES (1, 'São Paulo', 'SP', 3550308)"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.CIDADE (ID_CIDADE, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE) VALUES (2, 'Campinas', 'SP', 3509502)"));
    entidade(100, "Transportes Zorda", "11.222.333/0001-81", "111.222.333.444", "Rua A", "10", "Centro", "São Paulo", "01001-000",
             "(11) 3333-4444");
    entidade(110, "Frigorifico Remetente", "22.333.444/0001-55", "222333444555", "Rua B", "20", "Vila", "Campinas", "13010-000",
             "19 3222-1111");
    entidade(111, "Mercado Destino", "33.444.555/0001-66", "ISENTO", "Rua C", "30", "Centro", "São Paulo", "01002-000", nullptr);
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL) VALUES"
                        " (1, 111, 'FA', 'compras@destino.com.br')"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL) VALUES"
                        " (2, 111, 'FA', 'fiscal@destino.com.br')"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL) VALUES"
                        " (3, 111, 'CO', 'comercial@destino.com.br')"));
    exec(QStringLiteral("UPDATE ZORDA_NFE.PARAMETROS SET REGIME_TRIBUTARIO = 3, CNPJ_RESP_TECNICO = '99888777000166',"
                        " CONTATO_RESP_TECNICO = 'Suporte', EMAIL_RESP_TECNICO = 'rt@x.com', FONE_RESP_TECNICO = '1140040000',"
                        " ENVIA_HASH_RESP_TECNICO = 0, ID_CSRT_RESP_TECNICO = '01'"));
    exec(QStringLiteral("UPDATE ZORDA_VEN.PARAMETROS SET VERSAO_PROCESSO_EMISSAO_NFE = 'Zorda 1.0' WHERE CODIGO_EMPRESA = 1"));
    abre();
  }
  void entidade(int id, const char* nome, const char* cnpj, const char* ie, const char* rua, const char* numero, const char* bairro,
                const char* cidade, const char* cep, const char* fone) {
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, NOME, CPF_CNPJ, TIPO_ENTIDADE, INSCRICAO_ESTADUAL, ENDERECO, NUMERO,"
                        " BAIRRO, CIDADE, UF, CEP, FONE) VALUES (:i, :n, :c, 'J', :ie, :r, :nr, :b, :ci, 'SP', :cep, :f)"),
         {{QStringLiteral("i"), id}, {QStringLiteral("n"), QString::fromUtf8(nome)}, {QStringLiteral("c"), QString::fromUtf8(cnpj)},
          {QStringLiteral("ie"), QString::fromUtf8(ie)}, {QStringLiteral("r"), QString::fromUtf8(rua)},
          {QStringLiteral("nr"), QString::fromUtf8(numero)}, {QStringLiteral("b"), QString::fromUtf8(bairro)},
          {QStringLiteral("ci"), QString::fromUtf8(cidade)}, {QStringLiteral("cep"), QString::fromUtf8(cep)},
          {QStringLiteral("f"), fone ? QVariant(QString::fromUtf8(fone)) : QVariant()}});
  }
  // A normal CT-e of company 1 from Campinas to São Paulo, sender 110 to recipient 111 (the taker).
  void cte(int id, const QString& chave, int numero, const QString& versao, int ambiente) {
    exec(QStringLiteral(
             "INSERT INTO ZORDA_FIS.CTE (ID_CTE, CODIGO_EMPRESA, SITUACAO, FECHADO, ESPECIE, SERIE, NUMERO_DOCUMENTO, FORMA_EMISSAO,"
             " CHAVE_ACESSO, DATA_EMISSAO, MODELO_DOCUMENTO_FISCAL, TIPO_CTE, TIPO_SERVICO, EMITENTE_ID_ENTIDADE, EMITENTE_CNPJ,"
             " ID_CATEGORIA_CTE, REMETENTE_ID_ENTIDADE, DESTINATARIO_ID_ENTIDADE, TOMADOR_PAPEL, VALOR_TOTAL_CARGA,"
             " VALOR_PRESTACAO_SERVICO_TOTAL, VALOR_RECEBER, VERSAO_MODAL, TIPO_AMBIENTE, CODIGO_NUMERICO, CFOP, NATUREZA_OPERACAO,"
             " FORMA_PAGAMENTO, CODIGO_MUNICIPIO_ENVIO, MUNICIPIO_ENVIO, UF_ENVIO, CODIGO_MUNICIPIO_INICIO, MUNICIPIO_INICIO, UF_INICIO,"
             " CODIGO_MUNICIPIO_FIM, MUNICIPIO_FIM, UF_FIM, ICMS_CST, VALOR_BC_ICMS, ALIQUOTA_ICMS, VALOR_ICMS,"
             " PRODUTO_PREDOMINANTE, RNTRC)"
             " VALUES (:i, 1, 'D', 1, 'CTe', '1', :n, 1, :k, TO_DATE('18/12/2026 08:30:00', 'DD/MM/YYYY HH24:MI:SS'), '57', 0, 0,"
             " 100, '11222333000181', 1, 110, 111, 3, 50000, 1500, 1500, :v, :a, :cct, '5353', 'PRESTACAO DE SERVICO DE TRANSPORTE',"
             " 0, '3550308', 'São Paulo', 'SP', '3509502', 'Campinas', 'SP', '3550308', 'São Paulo', 'SP', '00', 1500, 12, 180,"
             " 'CARNE BOVINA', '12345678')"),
         {{QStringLiteral("i"), id}, {QStringLiteral("n"), numero}, {QStringLiteral("k"), chave}, {QStringLiteral("v"), versao},
          {QStringLiteral("a"), ambiente}, {QStringLiteral("cct"), QStringLiteral("%1").arg(numero, 8, 10, QLatin1Char('0'))}});
  }
  void veiculo(int id, int cte, const QString& colunas, const QString& valores) {
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.CTE_VEICULO (ID_CTE_VEICULO, ID_CTE, %1) VALUES (%2, %3, %4)")
             .arg(colunas).arg(id).arg(cte).arg(valores));
  }
  void motorista(int id, int cte, const QString& nome, const QString& cpf) {
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.CTE_MOTORISTA (ID_CTE_MOTORISTA, ID_CTE, NOME, CPF) VALUES (:i, :c, :n, :p)"),
         {{QStringLiteral("i"), id}, {QStringLiteral("c"), cte}, {QStringLiteral("n"), nome}, {QStringLiteral("p"), cpf}});
  }
  QByteArray texto(int id) {
    TCTe c;
    c.id_cte = id;
    form->gerarTX2CTe(c);
    chave = c.chave_acesso;
    return (c.CTe.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
  }
  QString scalar(const QString& sql) {
    auto q = zorda::framework::novaQuery(sql);
    q->open();
    return q->field(0).asString();
  }
  QString chave;
};

TEST_F(EdocTx2CteTest, LayoutFourInHomologationWritesVehiclesAndDriverAsObservations) {
  cte(50, kChave, 123, QStringLiteral("4.00"), 2);
  veiculo(1, 50, QStringLiteral("PLACA, CAPACIDADE_KG, UF, TIPO_PROPRIEDADE_VEICULO"), QStringLiteral("'ABC1D23', 30000, 'SP', 'P'"));
  veiculo(2, 50, QStringLiteral("PLACA, CAPACIDADE_KG, UF, TIPO_PROPRIEDADE_VEICULO, TIPO_RODADO"),
          QStringLiteral("'XYZ9W87', 25000, 'SP', 'P', '03'"));
  motorista(1, 50, QStringLiteral("JOSE DA SILVA"), QStringLiteral("123.456.789-09"));
  const QByteArray t = texto(50);
  EXPECT_EQ(t, golden("cte_400_homologacao.tx2"));
  EXPECT_EQ(chave, kChave);
  // The text sent is kept with the CT-e.
  EXPECT_EQ(scalar(QStringLiteral("SELECT ARQUIVO_TX2 FROM ZORDA_FIS.CTE WHERE ID_CTE = 50")).toUtf8() + "\r\n", t);
}

EDOC_TEST_MAIN
