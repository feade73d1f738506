// The master entity row's save checks on a fresh schema: each refusal with its exact text, the
// column that gets the focus, and nothing written.

#include "entities/master/U_Entidade2_Checagem.h"
#include "framework/tests/librarytest.h"

#include <map>

using namespace zorda::entities;

inline SituacaoEntidade sit(bool novo, bool cliente = false, bool terceiro = false, bool pecuarista = false,
                            const QVariant& antigo = {}) {
  SituacaoEntidade s;
  s.Novo = novo;
  s.Cliente = cliente;
  s.Terceiro = terceiro;
  s.Pecuarista = pecuarista;
  s.CpfCnpjAntigo = antigo;
  return s;
}

class ChecagemTest : public LibraryTest {
 protected:
  void SetUp() override {
    LibraryTest::SetUp();
    exec("INSERT INTO ZORDA.CONFIG_ZORDA (CODIGO_PAIS_EMPRESA, VALIDAR_CNPJ_CPF) VALUES (55, 1)");
    exec("INSERT INTO ZORDA_FIS.PAIS (ID_PAIS, CODIGO_PAIS, DESCRICAO) VALUES (7, '55', 'Brasil')");
    exec("INSERT INTO ZORDA_FIS.PAIS (ID_PAIS, CODIGO_PAIS, DESCRICAO) VALUES (8, '249', 'Estados Unidos')");
    exec("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_ENTIDADE, CPF_CNPJ, ATIVA)"
         " VALUES (50, 500, 'Frigorífico Antigo', 'J', '11.222.333/0001-81', 0)");
    exec("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_ENTIDADE, CPF_CNPJ, ATIVA)"
         " VALUES (51, 510, 'Carlos Prado', 'F', '529.982.247-25', 1)");
  }
  void TearDown() override {
    row.reset();
    LibraryTest::TearDown();
  }
  void exec(const char* sql) { host.execute(QString::fromUtf8(sql)); }
  int entidades() {
    zorda::data::Query q(&dm->Database1);
    q.sql().setText(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.ENTIDADE"));
    q.open();
    return q.field(0).value().toInt();
  }

  // A new legal-person row that passes every check, with columns replaced as asked (null by an
  // invalid QVariant).
  zorda::data::Query& novaLinha(const std::map<QString, QVariant>& colunas = {}) {
    row = std::make_unique<zorda::data::Query>(&dm->Database1);
    row->sql().setText(QStringLiteral("SELECT * FROM ZORDA_VEN.ENTIDADE WHERE ID_ENTIDADE = -1"));
    row->setCachedUpdates(true);  // as the editor keeps its master row
    row->open();
    row->append();
    const std::map<QString, QVariant> base = {
        {QStringLiteral("ID_ENTIDADE"), 60},        {QStringLiteral("CODIGO_ENTIDADE"), 600},
        {QStringLiteral("NOME"), QStringLiteral("Casa de Carnes Boi Gordo")},
        {QStringLiteral("TIPO_ENTIDADE"), QStringLiteral("J")},
        {QStringLiteral("CPF_CNPJ"), QStringLiteral("12.345.678/0001-95")},
        {QStringLiteral("RG_INSCRICAO"), QStringLiteral("10.987.654-7")},
        {QStringLiteral("FONE"), QStringLiteral("(64) 3621-4455")},
        {QStringLiteral("CEP"), QStringLiteral("75901-000")},
        {QStringLiteral("ENDERECO"), QStringLiteral("Rua Goiás")},
        {QStringLiteral("NUMERO"), QStringLiteral("120")},
        {QStringLiteral("BAIRRO"), QStringLiteral("Centro")},
        {QStringLiteral("CIDADE"), QStringLiteral("Rio Verde")},
        {QStringLiteral("UF"), QStringLiteral("GO")},
        {QStringLiteral("E_MAIL"), QStringLiteral("compras@boigordo.com.br")},
        {QStringLiteral("DOCUMENTO_TEMPORARIO"), 0},
        {QStringLiteral("DATA_CADASTRO"), QDateTime(QDate(2026, 12, 1), QTime())}};
    for (const auto& [c, v] : base)
      row->fieldByName(c).setValue(v);
    for (const auto& [c, v] : colunas)
      row->fieldByName(c).setValue(v);
    return *row;
  }
  bool checa(const SituacaoEntidade& s = sit(true)) {
    mensagens.clear();
    TEntidadeChecagem ch(*row, [this](const MensagemEntidade& m) { mensagens.push_back(m); });
    return ch.AntesDeGravar(s);
  }

  std::unique_ptr<zorda::data::Query> row;
  std::vector<MensagemEntidade> mensagens;
};

TEST_F(ChecagemTest, LinhaCompletaPassaEGanhaOPais) {
  novaLinha();
  EXPECT_TRUE(checa());
  EXPECT_TRUE(mensagens.empty());
  EXPECT_EQ(row->fieldByName(QStringLiteral("ID_PAIS")).asString(), QStringLiteral("7"));
  row->cancel();
  // Four characters besides points and blanks are enough for an address.
  novaLinha({{QStringLiteral("ENDERECO"), QStringLiteral("R. 1.2 3")}});
  EXPECT_TRUE(checa());
  EXPECT_TRUE(mensagens.empty());
}

TEST_F(ChecagemTest, CadaRecusaComSuaMensagem) {
  const QVariant nulo;
  struct Caso {
    std::map<QString, QVariant> colunas;
    const char* mensagem;
    const char* campo;
  };
  const Caso casos[] = {
      {{{"FONE", "3621445"}}, "Campo Telefone, obrigatório ter no mínimo 8 dígitos!", "FONE"},
      {{{"FONE", "111111119"}}, "Número de Telefone Inválido!", "FONE"},
      {{{"CELULAR", "999999999"}}, "Número de Celular Inválido!", "CELULAR"},
      {{{"CEP", nulo}}, "O Campo CEP não pode ser nulo! ", "CEP"},
      {{{"CEP", ""}}, "O Campo CEP não pode ser nulo! ", "CEP"},
      {{{"ENDERECO", "R. A"}}, "O campo endereço deve conter mais que três caracteres, diferentes de pontos e espaços! ",
       "ENDERECO"},
      {{{"ENDERECO", "Rua"}}, "O campo endereço deve conter mais que três caracteres, diferentes de pontos e espaços! ",
       "ENDERECO"},
      {{{"NUMERO", nulo}}, "O Campo Número não pode ser nulo! ", "NUMERO"},
      {{{"BAIRRO", ""}}, "O Campo Bairro não pode ser nulo! ", "BAIRRO"},
      {{{"CIDADE", nulo}}, "O Campo Cidade não pode ser nulo! ", "CIDADE"},
      {{{"RG_INSCRICAO", ""}}, "O campo \"RG/Inscr. Est.\" não pode ser nulo.", "RG_INSCRICAO"},
      {{{"CPF_CNPJ", "12.345.678/0001-90"}}, "CNPJ inválido! ", "CPF_CNPJ"},
      {{{"CPF_CNPJ", "99.999.999/9999-99"}}, "CNPJ inválido! ", "CPF_CNPJ"},
      {{{"TIPO_ENTIDADE", "F"}, {"CPF_CNPJ", "529.982.247-24"}, {"NUMERO_RG", "123"}}, "CPF inválido !", "CPF_CNPJ"},
      {{{"TIPO_ENTIDADE", "F"}, {"CPF_CNPJ", "111.111.111-11"}, {"NUMERO_RG", "123"}}, "CPF inválido !", "CPF_CNPJ"},
      {{{"TIPO_ENTIDADE", "F"}, {"CPF_CNPJ", "529.982.247-25"}, {"NUMERO_RG", " "}},
       "Para Pessoa Física, é necessário preencher o campo RG! Por favor, verifique! ", "NUMERO_RG"},
      {{{"E_MAIL", "compras@boi"}}, "Atenção! Este email é inválido! Por favor verifique!", "E_MAIL"},
  };
  for (const Caso& c : casos) {
    std::map<QString, QVariant> colunas;
    for (const auto& [k, v] : c.colunas)
      colunas[k] = v;
    novaLinha(colunas);
    EXPECT_FALSE(checa()) << c.mensagem;
    ASSERT_EQ(mensagens.size(), 1u) << c.mensagem;
    EXPECT_EQ(mensagens[0].Texto, QString::fromUtf8(c.mensagem));
    EXPECT_EQ(mensagens[0].Campo, QString::fromUtf8(c.campo));
    EXPECT_EQ(row->fieldByName(QStringLiteral("DOCUMENTO_TEMPORARIO")).asFloat(), 0) << c.mensagem;
    row->cancel();
  }
  EXPECT_EQ(entidades(), 2);
}

TEST_F(ChecagemTest, CepNuloDeEntidadeExistenteSegueParaOsDemais) {
  novaLinha({{QStringLiteral("CEP"), QVariant()}, {QStringLiteral("BAIRRO"), QString()}});
  EXPECT_FALSE(checa(sit(false)));
  ASSERT_EQ(mensagens.size(), 1u);
  EXPECT_EQ(mensagens[0].Texto, QStringLiteral("O Campo Bairro não pode ser nulo! "));
}

// Invalid documents are kept as temporary ones only where the installation allows it; a CPF of one
// repeated digit is no exception.
TEST_F(ChecagemTest, DocumentoTemporario) {
  struct Caso {
    const char* tipo;
    const char* doc;
  };
  const Caso casos[] = {{"F", "529.982.247-24"}, {"F", "111.111.111-11"}, {"J", "12.345.678/0001-90"}};
  for (const Caso& c : casos) {
    const std::map<QString, QVariant> colunas = {{QStringLiteral("TIPO_ENTIDADE"), QString::fromUtf8(c.tipo)},
                                                 {QStringLiteral("CPF_CNPJ"), QString::fromUtf8(c.doc)},
                                                 {QStringLiteral("NUMERO_RG"), QStringLiteral("4455")}};
    exec("UPDATE ZORDA.CONFIG_ZORDA SET UTILIZA_CONTROLE_CNPJ_TEMP = 0");
    novaLinha(colunas);
    EXPECT_FALSE(checa()) << c.doc;
    EXPECT_FALSE(checa()) << c.doc << " (second press)";
    EXPECT_EQ(row->fieldByName(QStringLiteral("DOCUMENTO_TEMPORARIO")).asFloat(), 0);
    row->cancel();

    exec("UPDATE ZORDA.CONFIG_ZORDA SET UTILIZA_CONTROLE_CNPJ_TEMP = 1");
    novaLinha(colunas);
    EXPECT_TRUE(checa()) << c.doc;
    ASSERT_EQ(mensagens.size(), 1u);  // the message is still shown
    EXPECT_EQ(row->fieldByName(QStringLiteral("DOCUMENTO_TEMPORARIO")).asFloat(), 1);
    EXPECT_TRUE(checa()) << c.doc;
    EXPECT_TRUE(mensagens.empty());   // a temporary document is not checked again
    row->cancel();
  }
}

TEST_F(ChecagemTest, InscricaoEstadualELimiteDeCredito) {
  exec("UPDATE ZORDA.CONFIG_ZORDA SET VALIDAR_INSCRICAO_ESTADUAL = 1, APROVACAO_LIMITE_CREDITO = 1");
  novaLinha({{QStringLiteral("RG_INSCRICAO"), QStringLiteral("10.987.654-8")}});
  EXPECT_FALSE(checa());
  EXPECT_EQ(mensagens.at(0).Texto, QStringLiteral("A Inscrição Estadual não é válida !"));
  row->cancel();
  novaLinha({{QStringLiteral("RG_INSCRICAO"), QStringLiteral("ISENTO")}, {QStringLiteral("UF"), QString()}});
  EXPECT_FALSE(checa());
  EXPECT_EQ(mensagens.at(0).Texto, QStringLiteral("É necessário informar a Cidade !"));
}

TEST_F(ChecagemTest, EmailDeFaturamentoDeClientesNovos) {
  exec("UPDATE ZORDA.CONFIG_ZORDA SET ENTIDADE_INICIO_VALIDA_EMAIL = DATE '2026-11-01'");
  novaLinha();
  EXPECT_TRUE(checa(sit(true, false)));  // no customer role
  EXPECT_FALSE(checa(sit(true, true)));
  EXPECT_EQ(mensagens.at(0).Texto,
            QStringLiteral("É necessário informar ao menos um Email do tipo Faturamento na Aba Email para esta Entidade!"));
  row->cancel();
  novaLinha({{QStringLiteral("DATA_CADASTRO"), QDateTime(QDate(2026, 10, 31), QTime())}});
  EXPECT_TRUE(checa(sit(true, true)));
}

TEST_F(ChecagemTest, DocumentoDuplicado) {
  struct Caso {
    const char* tipo;
    const char* doc;
    const char* grava;
    const char* saida;
  };
  const Caso casos[] = {
      {"J", "11.222.333/0001-81", "A entidade \"Frigorífico Antigo\" (código 500) já possui o CPF/CNPJ \"11.222.333/0001-81\".",
       "Este CNPJ/CPF já está cadastrado e a Entidade encontra-se Inativa, por favor verifique! "},
      {"F", "529.982.247-25", "A entidade \"Carlos Prado\" (código 510) já possui o CPF/CNPJ \"529.982.247-25\".",
       "Este Documento já existe! "},
  };
  for (const Caso& c : casos) {
    novaLinha({{QStringLiteral("TIPO_ENTIDADE"), QString::fromUtf8(c.tipo)}, {QStringLiteral("CPF_CNPJ"), QString::fromUtf8(c.doc)}});
    mensagens.clear();
    TEntidadeChecagem ch(*row, [this](const MensagemEntidade& m) { mensagens.push_back(m); });
    EXPECT_FALSE(ch.VerificaCPFCNPJ());
    EXPECT_FALSE(ch.SaidaCPFCNPJ());
    ASSERT_EQ(mensagens.size(), 2u);
    EXPECT_EQ(mensagens[0].Texto, QString::fromUtf8(c.grava));
    EXPECT_EQ(mensagens[0].Titulo, QStringLiteral("Mensagem"));
    EXPECT_EQ(mensagens[1].Texto, QString::fromUtf8(c.saida));
    row->cancel();
  }
  novaLinha({{QStringLiteral("CPF_CNPJ"), QString()}});
  mensagens.clear();
  TEntidadeChecagem ch(*row, [this](const MensagemEntidade& m) { mensagens.push_back(m); });
  EXPECT_FALSE(ch.VerificaCPFCNPJ());
  EXPECT_EQ(mensagens.at(0).Texto, QStringLiteral("O campo CPF/CNPJ não pode ser nulo."));
}

TEST_F(ChecagemTest, PecuaristaComDocumentoAlteradoPassaONovoAoPecuarista) {
  novaLinha();
  std::vector<std::pair<QString, QString>> chamadas;
  const auto com = [&](SituacaoEntidade s) {
    s.AtualizaPecuarista = [&](const QString& a, const QString& n) { chamadas.emplace_back(a, n); };
    return s;
  };
  EXPECT_TRUE(checa(com(sit(false, false, false, true, QStringLiteral("00.000.000/0001-91")))));
  ASSERT_EQ(chamadas.size(), 1u);
  EXPECT_EQ(chamadas[0].first, QStringLiteral("00.000.000/0001-91"));
  EXPECT_EQ(chamadas[0].second, QStringLiteral("12.345.678/0001-95"));
  EXPECT_TRUE(checa(com(sit(false, false, false, true, QStringLiteral("12.345.678/0001-95")))));
  EXPECT_TRUE(checa(com(sit(false, false, false, false, QStringLiteral("00.000.000/0001-91")))));
  EXPECT_EQ(chamadas.size(), 1u) << "the same document, or no rancher: nothing to pass on";
  EXPECT_TRUE(mensagens.empty());
}
