// The master data record and its copy into the role rows.

#include "entities/master/U_Entidade2_Registro.h"
#include "framework/tests/librarytest.h"

using namespace zorda::entities;

// Statements run through host while valor() reads back through dm->Database1, the connection that
// PegaDadosEntidade's query also uses. The copy tests hang together on entity 70: dados() is the
// master record with that ID, and papeis() creates the role rows that point at it.
class RegistroTest : public LibraryTest {
 protected:
  void exec(const char* sql) { host.execute(QString::fromUtf8(sql)); }
  // Reads only the first column of the first row. No row and a NULL value both come back as a null
  // QString, so a test that must tell the two apart cannot rely on this helper.
  QString valor(const char* sql) {
    zorda::data::Query q(&dm->Database1);
    q.sql().setText(QString::fromUtf8(sql));
    q.open();
    return q.isEmpty() || q.field(0).isNull() ? QString() : q.field(0).asString();
  }
  TEntidade dados() {
    TEntidade d;
    d.ID = 70;
    d.CodigoEntidade = 700;
    d.TipoPessoa = QStringLiteral("J");
    d.CGC = QStringLiteral("12.345.678/0001-95");
    d.IE = QStringLiteral("10.987.654-7");
    d.Nome = QStringLiteral("Transportes Cerrado Ltda");
    d.Fantasia = QStringLiteral("Cerrado");
    d.CEP = QStringLiteral("75901-000");
    d.Endereco = QStringLiteral("Av. Presidente Vargas");
    d.Numero = QStringLiteral("900");
    d.Bairro = QStringLiteral("Centro");
    d.Cidade = QStringLiteral("Rio Verde");
    d.UF = QStringLiteral("GO");
    d.EMail = QStringLiteral("frota@cerrado.com.br");
    d.Fone = QStringLiteral("(64) 3620-1000");
    d.FAX = QStringLiteral("(64) 3620-1001");
    d.Celular = QStringLiteral("(64) 99900-1000");
    d.DataNascimento = QDateTime(QDate(1975, 3, 9), QTime());
    return d;
  }
  // Links role rows to entity 70 under the name 'Antigo', so a value that was overwritten is easy
  // to tell from one left alone. The two employees differ in TIPO, 'PR' and 'TR', which decides
  // whether the name is copied.
  void papeis() {
    exec("INSERT INTO ZORDA_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF) VALUES (31, 5218805, 'Rio Verde', 'GO')");
    exec("INSERT INTO ZORDA_FIN.CEP (CEP, CODIGO_CIDADE) VALUES ('75901-000', 31)");
    exec("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, ID_ENTIDADE, RAZAO_SOCIAL) VALUES (1, 'Antigo', 70, 'Antigo')");
    exec("INSERT INTO ZORDA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, ID_ENTIDADE) VALUES (2, 'Antigo', 70)");
    exec("INSERT INTO ZORDA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL, ID_ENTIDADE) VALUES (3, 'Antigo', 70)");
    exec("INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, ID_ENTIDADE) VALUES (4, 'Antigo', 70)");
    exec("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, ID_ENTIDADE, TIPO) VALUES (5, 'Antigo', 70, 'PR')");
    exec("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, ID_ENTIDADE, TIPO) VALUES (6, 'Motorista', 70, 'TR')");
  }
};

TEST_F(RegistroTest, PegaDadosDaLinhaMestre) {
  exec("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_ENTIDADE, CPF_CNPJ, FAX, OBSERVACAO, CELULAR)"
       " VALUES (70, 700, 'Carlos Prado', 'F', '529.982.247-25', '3620-1001', 'Cliente antigo', '99900-1000')");
  exec("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME) VALUES (71, 710, 'Sem tipo')");
  zorda::data::Query q(&dm->Database1);
  q.sql().setText(QStringLiteral("SELECT * FROM ZORDA_VEN.ENTIDADE ORDER BY ID_ENTIDADE"));
  q.open();
  TEntidade d;
  // PegaDadosEntidade fills an existing record. This value is set beforehand to show which members
  // it leaves as they were, even after two rows have been read into the same record.
  d.Aprovacao = QStringLiteral("S");
  PegaDadosEntidade(q, d);
  EXPECT_EQ(d.ID, 70);
  EXPECT_EQ(d.CodigoEntidade, 700);
  EXPECT_EQ(d.TipoPessoa, QStringLiteral("F"));
  EXPECT_EQ(d.CGC, QStringLiteral("529.982.247-25"));
  EXPECT_EQ(d.FAX, QStringLiteral("3620-1001"));
  EXPECT_EQ(d.Obs, QStringLiteral("Cliente antigo"));
  EXPECT_EQ(d.Celular, QStringLiteral("99900-1000"));
  q.next();
  // Row 71 has no TIPO_ENTIDADE. Reading it into the record that still holds "F" from row 70
  // proves that a NULL column clears the earlier value.
  PegaDadosEntidade(q, d);
  EXPECT_EQ(d.TipoPessoa, QString());
  EXPECT_EQ(d.Aprovacao, QStringLiteral("S"));  // untouched
}

TEST_F(RegistroTest, CopiaParaCadaPapel) {
  papeis();
  std::vector<QString> avisos;
  PapeisCopiados p;
  p.Cliente = p.Fornecedor = p.Funcionario = p.Representante = p.Transportadora = true;
  CopiaEntidadeParaPapeis(dados(), p, [&](const QString& a) { avisos.push_back(a); });
  EXPECT_TRUE(avisos.empty());
  // City code 31 is not in dados(), which carries only the CEP, city name and UF. It exists in the
  // CIDADE and CEP rows of papeis(), so the copy has to look it up.
  EXPECT_EQ(valor("SELECT RAZAO_SOCIAL || '|' || NOME_FANTAZIA || '|' || CGC || '|' || CODIGO_CIDADE FROM ZORDA_FIN.CLIENTE"),
            QStringLiteral("Transportes Cerrado Ltda|Cerrado|12.345.678/0001-95|31"));
  EXPECT_EQ(valor("SELECT INSCRICAO_ESTADUAL || '|' || E_MAIL || '|' || FAX FROM ZORDA_MAT.FORNECEDOR"),
            QStringLiteral("10.987.654-7|frota@cerrado.com.br|(64) 3620-1001"));
  EXPECT_EQ(valor("SELECT CGC_CPF || '|' || FONE_CELULAR FROM ZORDA_FIN.REPRESENTANTE"),
            QStringLiteral("12.345.678/0001-95|(64) 99900-1000"));
  EXPECT_EQ(valor("SELECT TELEFONE || '|' || INSCRICAO_ESTADUAL FROM ZORDA_VEN.TRANSPORTADORA"),
            QStringLiteral("(64) 3620-1000|10.987.654-7"));
  // Only own staff rows ('PR') repeat the name; a hired driver's row keeps its own.
  EXPECT_EQ(valor("SELECT NOME FROM ZORDA_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = 5"), QStringLiteral("Transportes Cerrado Ltda"));
  EXPECT_EQ(valor("SELECT NOME FROM ZORDA_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = 6"), QStringLiteral("Motorista"));
  // Roles the entity does not have are not touched.
  exec("UPDATE ZORDA_FIN.CLIENTE SET RAZAO_SOCIAL = 'Outro'");
  // A value-initialised PapeisCopiados has no role switched on, so the 'Outro' written just before
  // must survive although entity 70 still has a customer row.
  CopiaEntidadeParaPapeis(dados(), PapeisCopiados{}, [&](const QString& a) { avisos.push_back(a); });
  EXPECT_EQ(valor("SELECT RAZAO_SOCIAL FROM ZORDA_FIN.CLIENTE"), QStringLiteral("Outro"));
}

// A role row that refuses the copy is named to the user; the other roles are still written.
TEST_F(RegistroTest, CopiaQueFalhaAvisaESegue) {
  papeis();
  TEntidade d = dados();
  d.Nome.clear();  // the employee's NOME is mandatory
  std::vector<QString> avisos;
  PapeisCopiados p;
  p.Funcionario = p.Transportadora = true;
  CopiaEntidadeParaPapeis(d, p, [&](const QString& a) { avisos.push_back(a); });
  // Two roles are switched on and only the employee's copy fails, so exactly one warning is due.
  // It also guards the avisos[0] accesses below.
  ASSERT_EQ(avisos.size(), 1u);
  EXPECT_TRUE(avisos[0].startsWith(
      QStringLiteral("Os dados do cadastro de Funcionário não foram atualizados com os da entidade.\r")))
      << avisos[0].toStdString();
  // The fixed text with its carriage return is 78 characters long, so a size above 80 requires at
  // least three more characters after it.
  EXPECT_GT(avisos[0].size(), 80);  // the database's message follows
  EXPECT_EQ(valor("SELECT NOME FROM ZORDA_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = 5"), QStringLiteral("Antigo"));
  EXPECT_EQ(valor("SELECT TELEFONE FROM ZORDA_VEN.TRANSPORTADORA"), QStringLiteral("(64) 3620-1000"));
}
