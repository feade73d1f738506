/*
 * Gives the entity tests their data and their open forms through two fixtures, VeiculoTest for the
 * vehicle list and EntidadeTest for the entity master editor. Each SetUp first runs LibraryTest's
 * and then inserts rows as plain SQL; small builders add more, taking "COLUMN=value" items that
 * replace a default or add a column. A test inserts its rows, calls abre() to create and show the
 * form, and then works through the pointer that abre() stored, so helpers that read the form need
 * abre() first. TearDown frees the form before the base cleans up. A separate function builds a
 * postal-code reply as SOAP text.
 */
#pragma once
// The vehicle list on a fresh schema: the fleet's registries, owners (carriers, persons, employees)
// and vehicles built by small named builders; the list form shown as the entry export shows it.

#include "entities/vehicles/U_VeiculoTransportadora.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/tests/librarytest.h"

#include <QStringList>

using namespace zorda::entities;
using namespace zorda::ui;

class VeiculoTest : public LibraryTest {
 protected:
  void SetUp() override {
    LibraryTest::SetUp();
    // The lookups of the list work through this global dialog, so it has to exist before a test
    // presses a lookup button.
    zorda::framework::F_PesquisaGlobal5 = zorda::ui::create<zorda::framework::TF_PesquisaGlobal5>(&app);
    exec("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE) VALUES (1, 'Empresa 1', 'FRIG')");
    exec("INSERT INTO ZORDA_VEN.PARAMETROS (CODIGO_EMPRESA, OBRIGATORIO_VEICULO_CTE) VALUES (1, 0)");
    // From here on the registries get a row with key 1, the value veiculo() writes for each of
    // these codes. Changing a key here means changing the defaults there.
    exec("INSERT INTO ZORDA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO) VALUES (1, 'Frota terceirizada')");
    exec("INSERT INTO ZORDA_FRO.GRUPO (CODIGO_GRUPO, DESCRICAO) VALUES (1, 'Cavalo mecânico')");
    exec("INSERT INTO ZORDA_FRO.DENOMINACAO (CODIGO_DENOMINACAO, DESCRICAO, TIPO_RODADO, TIPO_CARROCERIA) VALUES (1, 'Cavalo 6x2', '03', '00')");
    // Unlike denomination 1, this one has no wheel or body type, for tests that need them empty.
    exec("INSERT INTO ZORDA_FRO.DENOMINACAO (CODIGO_DENOMINACAO, DESCRICAO) VALUES (2, 'Utilitário')");
    exec("INSERT INTO ZORDA_FRO.MARCA (CODIGO_MARCA, DESCRICAO) VALUES (1, 'Scania')");
    exec("INSERT INTO ZORDA_FRO.MODELO (CODIGO_MODELO, DESCRICAO) VALUES (1, 'R 450')");
    exec("INSERT INTO ZORDA_FRO.TIPO_FROTA (CODIGO_TIPO, DESCRICAO) VALUES (1, 'Carreta')");
    exec("INSERT INTO ZORDA_FRO.COR (CODIGO_COR, DESCRICAO) VALUES (1, 'Branca')");
    exec("INSERT INTO ZORDA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, TIPO_PRODUTO) VALUES (1, 'Diesel S10', 'C')");
    // Owners: 1 a carrier, 2 a carrier whose entity is inactive, 3 a person who is no employee.
    proprietario(1, "Transportes Sul Ltda", "J", {QStringLiteral("ATIVA=1")});
    proprietario(2, "Transportes Norte Ltda", "J", {QStringLiteral("ATIVA=0")});
    // FONE is one of the default columns, so its value is replaced and this person has no phone.
    // ATIVA, given for the other two owners, is not, so it is added as an extra column.
    proprietario(3, "Rogério Prado", "F", {QStringLiteral("FONE=NULL")});
  }
  // The form goes before the base tears down what it was created on; a test that never called
  // abre() has nothing to free.
  void TearDown() override {
    if (form)
      form->Free();
    LibraryTest::TearDown();
  }

  // SQL literals hold accented names, so they are decoded as UTF-8; the other overload takes text
  // already built with arg().
  void exec(const char* sql) { host.execute(QString::fromUtf8(sql)); }
  void exec(const QString& sql) { host.execute(sql); }

  // An owner with its entity (id 9000 + code, document "DOC<code>"); entity columns as "COLUMN=value".
  void proprietario(int codigo, const char* nome, const char* tipo, const QStringList& entidade = {}) {
    QString cols = QStringLiteral("ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_ENTIDADE, CPF_CNPJ, DATA_NASCIMENTO, FONE");
    // Repeated markers take the same value, so owner 3 gives ID_ENTIDADE and CODIGO_ENTIDADE 9003
    // and the document 'DOC3'. The values must stay in the order of the columns above.
    QString vals = QStringLiteral("%1, %1, '%2', '%3', 'DOC%4', DATE '1980-01-01', '(64) 3621-0000'")
                       .arg(9000 + codigo).arg(QString::fromUtf8(nome), QLatin1String(tipo)).arg(codigo);
    substitui(cols, vals, entidade);
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (%1) VALUES (%2)").arg(cols, vals));
    // The owner row stores no entity key. What ties it to the entity is the document, written as
    // CPF_CNPJ there and CNPJ_CPF here, so both must keep the same text.
    exec(QStringLiteral("INSERT INTO ZORDA_FRO.PROPRIETARIO (CODIGO_PROPRIETARIO, DESCRICAO, CNPJ_CPF) VALUES (%1, '%2', 'DOC%1')")
             .arg(codigo).arg(QString::fromUtf8(nome)));
  }
  // The owner's entity as an employee; employee columns as "COLUMN=value".
  void funcionario(int proprietario, const QStringList& colunas = {}) {
    QString cols = QStringLiteral("CODIGO_FUNCIONARIO, NOME, ID_ENTIDADE, NOME_MAE, NUMERO_PIS, ATIVO");
    // The owner's code serves as the employee's code too: owner 3 becomes employee 3 on entity
    // 9003, the id that proprietario() gave it.
    QString vals = QStringLiteral("%1, 'Funcionário %1', %2, 'Maria', '120.54781.33-2', 1").arg(proprietario).arg(9000 + proprietario);
    substitui(cols, vals, colunas);
    exec(QStringLiteral("INSERT INTO ZORDA_RH.FUNCIONARIO (%1) VALUES (%2)").arg(cols, vals));
  }
  // A complete hired vehicle of owner 1; other values as "COLUMN=value" SQL fragments.
  void veiculo(int codigo, const QString& placa, const QStringList& colunas = {}) {
    // The pieces of the literal join to a list separated by comma and space throughout, which is
    // what substitui() splits on. A line break without the leading space would merge two column
    // names.
    QString cols = QStringLiteral(
        "CODIGO_EQUIPAMENTO, CODIGO_OBJETO_CUSTO, CODIGO_GRUPO, CODIGO_DENOMINACAO, CODIGO_MARCA, CODIGO_MODELO,"
        " CODIGO_TIPO, CODIGO_COR, CODIGO_PROPRIETARIO, CODIGO_MATERIAL, NUMERO_PATRIMONIO, CAPACIDADE_M3, NUMERO_PLACA,"
        " ANO_MODELO, RENAVAM, NUMERO_CHASSIS, RNTRC, CIDADE_PLACA, UF_PLACA, TARA_KG, CAPACIDADE_CARGA, ATIVO_INATIVO");
    // Asset number and chassis come from the code, 101 giving '101' and 'CH101', so several
    // vehicles don't share them. The RENAVAM and RNTRC are the same for all unless a test replaces
    // them.
    QString vals = QStringLiteral("%1, 1, 1, 1, 1, 1, 1, 1, 1, 1, '%1', 80, '%2', '2021/2022', '01234567890', 'CH%1',"
                                  " '045781236', 'Rio Verde', 'GO', 9350.5, 27000, 'A'")
                       .arg(codigo).arg(placa);
    substitui(cols, vals, colunas);
    exec(QStringLiteral("INSERT INTO ZORDA_FRO.EQUIPAMENTO (%1) VALUES (%2)").arg(cols, vals));
  }

  // The list as the entry export opens it.
  TF_VeiculoTransportadora* abre() {
    // Meant to be called once in a test, after its rows are inserted: form keeps just the last
    // list created, and TearDown frees that one.
    form = zorda::ui::create<TF_VeiculoTransportadora>(&app);
    form->Show();
    return form;
  }
  // CODIGO_EQUIPAMENTO of the listed rows.
  QStringList codigos() {
    QStringList out;
    auto* q = form->MainTable;
    // Walks the list's own dataset, so the current row moves. It ends on the first row, and a test
    // that located a vehicle earlier must locate it again.
    for (q->first(); !q->eof(); q->next()) out << q->fieldByName(QStringLiteral("CODIGO_EQUIPAMENTO")).asString();
    q->first();
    return out;
  }

  // Null until abre() runs; codigos() uses it unchecked.
  TF_VeiculoTransportadora* form = nullptr;

 private:
  // "COLUMN=value" replaces the column's value or adds the column.
  static void substitui(QString& cols, QString& vals, const QStringList& colunas) {
    // Names and values are split into two lists matched by position. With the defaults of
    // veiculo(), "CODIGO_PROPRIETARIO=3" finds the name at index 8 and sets v[8] to 3, while
    // "ID_BEM=1" finds none and is added at the end of both.
    QStringList c = cols.split(QStringLiteral(", ")), v;
    // Values are split on the top-level commas only (no commas inside the defaults' texts).
    v = vals.split(QStringLiteral(", "));
    for (const QString& par : colunas) {
      // The first equals sign divides the item, so the value may contain more of them. Every item
      // needs one. Values are raw SQL, so texts bring their own quotes, and a column given twice
      // keeps the last value.
      const int eq = int(par.indexOf(u'='));
      const QString nome = par.left(eq).trimmed();
      const int i = int(c.indexOf(nome));
      if (i >= 0)
        v[i] = par.mid(eq + 1);
      else {
        c << nome;
        v << par.mid(eq + 1);
      }
    }
    cols = c.join(QStringLiteral(", "));
    vals = v.join(QStringLiteral(", "));
  }
};

// The entity registry on a fresh schema: the role types (keys unlike the codes), a customer, a
// supplier, an inactive entity and a hired driver, the connected user's role rights, and the master
// editor as the entity list opens it.
#include "entities/master/U_Entidade2.h"
#include "entities/master/U_Entidade2_Detalhe.h"
#include "platform/ui/scripted.h"

// Tests add rights or settings, open the editor with abre() and then read or fill its fields
// through campo(). The entities of SetUp cover a customer (8501), a supplier (8502), an inactive
// one without a role (8503) and a driver (8504).
class EntidadeTest : public LibraryTest {
 protected:
  void SetUp() override {
    LibraryTest::SetUp();
    exec("INSERT INTO ZORDA.CONFIG_ZORDA (CODIGO_PAIS_EMPRESA, VALIDAR_CNPJ_CPF) VALUES (55, 1)");
    // The country's key 7 differs from its code 55, so code that mixes up the two doesn't find the
    // row.
    exec("INSERT INTO ZORDA_FIS.PAIS (ID_PAIS, CODIGO_PAIS, DESCRICAO) VALUES (7, '55', 'Brasil')");
    exec("INSERT INTO ZORDA_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF) VALUES (1, 1, 'Rio Verde', 'GO')");
    exec("INSERT INTO ZORDA_FIN.CEP (CEP, LOGRADOURO, CODIGO_CIDADE, BAIRRO) VALUES ('75901-000', 'Rua Goiás', 1, 'Centro')");
    // The key is 300 plus the code, so role 3 has key 303. vincula() and direito() repeat this sum
    // and must change with it. There is no role with code 8.
    for (int codigo : {1, 2, 3, 4, 5, 6, 7, 9, 10})
      exec(QStringLiteral("INSERT INTO ZORDA_VEN.TIPO_ENTIDADE (ID_TIPO_ENTIDADE, CODIGO_TIPO_ENTIDADE, DESCRICAO, ATIVADO)"
                          " VALUES (%1, %2, 'Tipo %2', 1)").arg(300 + codigo).arg(codigo));
    // USER is the database's name for the connected account. direito() attaches its rows to this
    // setup by the key 1.
    exec("INSERT INTO ZORDA_VEN.SETUP_ENTIDADE (ID_SETUP_ENTIDADE, USERNAME) VALUES (1, USER)");
    entidade(8501, "Casa de Carnes Boi Gordo Ltda", "J", "12.345.678/0001-95");
    exec("INSERT INTO ZORDA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL)"
         " VALUES (900, 8501, 'FA', 'faturamento@boigordo.com.br')");
    exec("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, RAZAO_SOCIAL, CGC, ID_ENTIDADE, ORIGEM)"
         " VALUES (8501, 'Casa de Carnes Boi Gordo Ltda', 'Casa de Carnes Boi Gordo Ltda', '12.345.678/0001-95', 8501, 'C')");
    vincula(8501, 1);
    entidade(8502, "Embalagens Cerrado S.A.", "J", "11.444.777/0001-61");
    exec("INSERT INTO ZORDA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, TIPO_PESSOA, CGC, ID_ENTIDADE)"
         " VALUES (8502, 'Embalagens Cerrado S.A.', 'J', '11.444.777/0001-61', 8502)");
    vincula(8502, 3);
    entidade(8503, "Frigorífico Vale Antigo Ltda", "J", "11.222.333/0001-81", {QStringLiteral("ATIVA=0")});
    // The driver's employee code 77 differs from the entity id 8504, so the two can't be confused
    // unnoticed.
    entidade(8504, "Adão Ribeiro Motorista", "F", "529.982.247-25",
             {QStringLiteral("NUMERO_RG='4455667'"), QStringLiteral("DATA_NASCIMENTO=DATE '1979-06-14'")});
    exec("INSERT INTO ZORDA_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, CPF, ID_ENTIDADE, TIPO, ATIVO)"
         " VALUES (77, 'Adão Ribeiro Motorista', '529.982.247-25', 8504, 'TR', 1)");
    vincula(8504, 10);
  }
  void TearDown() override {
    if (editor) {
      // The global is cleared before the editor is freed, so it never points to a destroyed form.
      F_Entidade2_Detalhe = nullptr;
      editor->Free();
      editor = nullptr;
    }
    // Whatever a test left uncommitted is undone before the base's cleanup.
    if (dm->Database1.inTransaction())
      dm->Database1.rollback();
    LibraryTest::TearDown();
  }
  void exec(const char* sql) { host.execute(QString::fromUtf8(sql)); }
  void exec(const QString& sql) { host.execute(sql); }
  // A text that is no number, or an empty result, also gives 0, so 0 doesn't prove that a row
  // exists.
  int numero(const QString& sql) { return scalar(sql).toInt(); }

  // A complete entity; other columns as "COLUMN=value" SQL fragments.
  void entidade(int id, const char* nome, const char* tipo, const char* doc, const QStringList& extras = {}) {
    QStringList cols = {QStringLiteral("ID_ENTIDADE"), QStringLiteral("CODIGO_ENTIDADE"), QStringLiteral("NOME"),
                        QStringLiteral("TIPO_ENTIDADE"), QStringLiteral("CPF_CNPJ"), QStringLiteral("RG_INSCRICAO"),
                        QStringLiteral("FONE"), QStringLiteral("CEP"), QStringLiteral("ENDERECO"), QStringLiteral("NUMERO"),
                        QStringLiteral("BAIRRO"), QStringLiteral("CIDADE"), QStringLiteral("UF"), QStringLiteral("ATIVA"),
                        QStringLiteral("DATA_CADASTRO"), QStringLiteral("USUARIO"), QStringLiteral("DOCUMENTO_TEMPORARIO")};
    // Same order as the column names above. These are lists from the start, so unlike in
    // VeiculoTest a default text may contain a comma. The id is also the entity's code.
    QStringList vals = {QString::number(id), QString::number(id), u'\'' + QString::fromUtf8(nome) + u'\'',
                        u'\'' + QLatin1String(tipo) + u'\'', u'\'' + QLatin1String(doc) + u'\'', QStringLiteral("'ISENTO'"),
                        QStringLiteral("'(64) 3621-4455'"), QStringLiteral("'75901-000'"), QStringLiteral("'Rua Goiás'"),
                        QStringLiteral("'120'"), QStringLiteral("'Centro'"), QStringLiteral("'Rio Verde'"), QStringLiteral("'GO'"),
                        QStringLiteral("1"), QStringLiteral("DATE '2026-01-10'"), QStringLiteral("'ZORDA'"), QStringLiteral("0")};
    for (const QString& e : extras) {
      // The name is not trimmed here, so an item must have no space before the equals sign;
      // otherwise it misses the default and names the column a second time.
      const int eq = int(e.indexOf(u'='));
      const int i = int(cols.indexOf(e.left(eq)));
      if (i >= 0)
        vals[i] = e.mid(eq + 1);
      else {
        cols << e.left(eq);
        vals << e.mid(eq + 1);
      }
    }
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (%1) VALUES (%2)").arg(cols.join(u','), vals.join(u',')));
  }
  // The link row of an entity to the role of that code (by the role type's key).
  void vincula(int id, int codigo) {
    // Needs the entity to be inserted first. vincula(8504, 10) links the driver to role key 310.
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.RELACIONAMENTO_ENTIDADE (ID_RELACIONAMENTO_ENTIDADE, ID_ENTIDADE, ID_TIPO_ENTIDADE)"
                        " VALUES (ZORDA_VEN.SQ_RELACIONAMENTO_ENTIDADE.NEXTVAL, %1, %2)").arg(id).arg(300 + codigo));
  }
  // The connected user's rights on the role of that code.
  void direito(int codigo, int cadastro, int alteraDocumento = 0, int full = 0) {
    // The parameters and the columns differ in order: alteraDocumento comes before full in the
    // call, but PERMISSAO_FULL comes before ALTERA_CPF_CNPJ in the SQL, so full is passed to arg()
    // first. SetUp inserts no rights, so a role has a row only after this call.
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_SETUP_ENTIDADE (ID_SETUP_ENTIDADE, ID_TIPO_ENTIDADE, PERMISSAO_CADASTRO,"
                        " PERMISSAO_FULL, ALTERA_CPF_CNPJ) VALUES (1, %1, %2, %3, %4)")
             .arg(300 + codigo).arg(cadastro).arg(full).arg(alteraDocumento));
  }
  // Takes the assignments of an UPDATE without a WHERE, which is enough because SetUp inserts a
  // single configuration row.
  void config(const QString& atribuicoes) { exec(QStringLiteral("UPDATE ZORDA.CONFIG_ZORDA SET ") + atribuicoes); }

  // The editor as the entity list opens it (Insere for a new entity), shown without a modal loop.
  TF_Entidade2_Detalhe* abre(double id, bool novo = false) {
    // The global is set before the editor is prepared, and the data and situacao before it is
    // shown. abre(8501) prepares that entity with "A"; with novo the id is ignored, 0 is passed
    // and situacao becomes "N".
    editor = zorda::ui::create<TF_Entidade2_Detalhe>(&app);
    F_Entidade2_Detalhe = editor;
    editor->PreparaDetalhe(novo ? 0 : id, novo);
    editor->situacao = novo ? QStringLiteral("N") : QStringLiteral("A");
    editor->Show();
    return editor;
  }
  zorda::data::Field& campo(const char* nome) { return editor->qryEntidade.fieldByName(QLatin1String(nome)); }
  // Fills a new entity so that every check passes.
  void preencheNovo() {
    // Needs abre() with novo first. The address repeats the postal code, street, district and city
    // that SetUp registers, and the document is not one of those used there.
    const std::pair<const char*, const char*> valores[] = {
        {"NOME", "Açougue Bom Corte Ltda"}, {"CPF_CNPJ", "33.445.566/0001-86"}, {"RG_INSCRICAO", "ISENTO"},
        {"FONE", "(64) 3622-1000"},          {"CEP", "75901-000"},            {"ENDERECO", "Rua Goiás"},
        {"NUMERO", "300"},                    {"BAIRRO", "Centro"},            {"CIDADE", "Rio Verde"},
        {"UF", "GO"}};
    for (const auto& [c, v] : valores) campo(c).setValue(QString::fromUtf8(v));
  }

  // Set by abre() and null before it; campo() and preencheNovo() rely on it.
  TF_Entidade2_Detalhe* editor = nullptr;
};

// The postal-code service's answer: one address, or none when `cep` is empty.
inline QByteArray cepResposta(const QString& cep = {}, const QString& endereco = {}, const QString& bairro = {},
                       const QString& municipio = {}, const QString& uf = {}) {
  // The markers stand in the order of the XML elements, not of the arguments: uf fills %5, which
  // comes before the city name in %4. The texts go in unescaped, so they must not contain
  // characters special to XML. The cod_munic is constant whatever city is given.
  const QString item = cep.isEmpty() ? QString()
                                     : QStringLiteral("<item xsi:type=\"NS1:CepStruct\"><cod_munic xsi:type=\"xsd:string\">5218805</cod_munic>"
                                                      "<cep xsi:type=\"xsd:string\">%1</cep><endereco xsi:type=\"xsd:string\">%2</endereco>"
                                                      "<uf xsi:type=\"xsd:string\">%5</uf><nome_munic xsi:type=\"xsd:string\">%4</nome_munic>"
                                                      "<bairro xsi:type=\"xsd:string\">%3</bairro></item>")
                                           .arg(cep, endereco, bairro, municipio, uf);
  // The array length in the envelope must agree with the items: 1 with a cep, 0 without. The item
  // is inserted last, so a percent sign in an address is not taken for a marker.
  return QStringLiteral(
             "<?xml version=\"1.0\"?><SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
             "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
             "xmlns:NS1=\"urn:ActionWebService\" xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\">"
             "<SOAP-ENV:Body><NS2:ConsultaCepResponse xmlns:NS2=\"urn:U_QBZ-IQBZCep\"><return xsi:type=\"SOAP-ENC:Array\" "
             "SOAP-ENC:arrayType=\"NS1:CepStruct[%1]\">%2</return></NS2:ConsultaCepResponse></SOAP-ENV:Body></SOAP-ENV:Envelope>")
      .arg(cep.isEmpty() ? 0 : 1)
      .arg(item)
      .toUtf8();
}
