// The customer role form: "&Detalhe" on an entity without a customer row opens the form with a new
// row carrying every default, the save writes the row with the entity's code and one link and the
// master commits after; the before-post checks each stop with their text, nothing written; the
// close obligations by registration type and registration date.

#include "entities/U_Entidade2_Cliente.h"
#include "entities/U_Entidade2_Cliente_EnderecoR.h"
#include "entities/tests/entitiestest.h"

#include <QApplication>

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }
using zorda::data::DataSetState;

class PapelCliente : public EntidadeTest {
 protected:
  void SetUp() override {
    EntidadeTest::SetUp();
    entidade(8700, "Açougue Bom Corte", "F", "529.982.247-25",
             {QStringLiteral("FANTASIA='Bom Corte'"), QStringLiteral("E_MAIL='compras@bomcorte.com.br'")});
    exec("INSERT INTO ZORDA_FIN.PARAMETROS (CODIGO_EMPRESA, PERCENTUAL_MORA_DIARIA) VALUES (1, 0.33)");
    exec("INSERT INTO ZORDA_FIN.SITUACAO_CLIENTE (SEQUENCIAL_SITUACAO_CLIENTE, CODIGO_SITUACAO, DESCRICAO) VALUES (5, 'AT', 'Ativo')");
    exec("INSERT INTO ZORDA_FIN.TIPO_CADASTRO (ID_TIPO_CADASTRO, CODIGO, DESCRICAO, PROPRIETARIO, AGENTE_VENDA)"
         " VALUES (11, 'VAR', 'Varejo', 0, 0)");
    exec("INSERT INTO ZORDA_FIN.TIPO_CADASTRO (ID_TIPO_CADASTRO, CODIGO, DESCRICAO, PROPRIETARIO, AGENTE_VENDA)"
         " VALUES (12, 'ATA', 'Atacado', 1, 0)");
    exec("INSERT INTO ZORDA_VEN.JANELA_ENTREGA (ID_JANELA_ENTREGA, DESCRICAO, ATIVO) VALUES (3, 'Madrugada', 0)");
    exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, ATIVA) VALUES (60, 'Clientes', 1120, 1)");
    exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, ATIVA) VALUES (61, 'Antiga', 1121, 0)");
    exec("UPDATE ZORDA_FIN.CLIENTE SET SEQUENCIAL_SITUACAO_CLIENTE = 5, CEP_COBRANCA = '75901-000' WHERE CODIGO_CLIENTE = 8501");
    direito(1, 1);
  }
  void detalhe(ScriptedMessages& msgs, const std::function<void(TF_Entidade2_Cliente&)>& act) {
    editor->Radio(PapelEntidade::Cliente)->setChecked(true);
    msgs.expectModal(QStringLiteral("TF_Entidade2_Cliente"), [&](TForm& f) {
      EXPECT_EQ(F_Entidade2_Cliente.get(), &f);
      act(static_cast<TF_Entidade2_Cliente&>(f));
    });
    editor->bbEditTipoEntidade->click();
    EXPECT_EQ(F_Entidade2_Cliente.get(), nullptr) << "released";
  }
  static QString texto(TF_Entidade2_Cliente& f, const char* c) { return f.qryCliente.fieldByName(QLatin1String(c)).asString(); }
  static void poe(TF_Entidade2_Cliente& f, const char* c, const QVariant& v) { f.qryCliente.fieldByName(QLatin1String(c)).setValue(v); }
};

}  // namespace

TEST_F(PapelCliente, ANewCustomerStartsWithItsDefaultsAndIsSavedWithItsLinkOnce) {
  config(QStringLiteral("CALCULO_FATURAMENTO = 'METODO_C'"));
  ScriptedMessages msgs;
  abre(8700);
  detalhe(msgs, [&](TF_Entidade2_Cliente& f) {
    EXPECT_EQ(f.Caption(), QStringLiteral("Entidade Cliente"));
    EXPECT_FALSE(f.B_Novo->isVisible());
    EXPECT_EQ(f.qryCliente.state(), DataSetState::Insert) << "no row: a new one from the show";
    EXPECT_EQ(f.PageControl1->ActivePage(), f.tsDadosPessoais);
    EXPECT_FALSE(f.B_Grava->isEnabled());
    EXPECT_EQ(f.Label5->Caption(), QStringLiteral("CPF"));
    EXPECT_FALSE(f.edtInscricaoMunicipal->isVisible()) << "a natural person";
    for (TTabSheet* aba : {f.TsDependentes, f.TsInformacoes, f.TbSCredito, f.TabPropriedade, f.tabECF, f.tsFamiliaGrupo})
      EXPECT_FALSE(aba->TabVisible()) << aba->Name().toStdString() << ": switched off on this plant";
    EXPECT_TRUE(f.TbsContabilidade->TabVisible());
    const std::pair<const char*, const char*> defaults[] = {
        {"ID_ENTIDADE", "8700"}, {"TIPO_PESSOA", "F"}, {"RAZAO_SOCIAL", "Açougue Bom Corte"}, {"NOME_FANTAZIA", "Bom Corte"},
        {"CGC", "529.982.247-25"}, {"INSCRICAO_ESTADUAL", "ISENTO"}, {"ENDERECO", "Rua Goiás"}, {"NUMERO", "120"},
        {"CEP", "75901-000"}, {"CIDADE", "Rio Verde"}, {"UF", "GO"}, {"E_MAIL", "compras@bomcorte.com.br"},
        {"ENDERECO_COBRANCA", "Rua Goiás"}, {"NUMERO_COBRANCA", "120"}, {"BAIRRO_COBRANCA", "Centro"},
        {"CEP_COBRANCA", "75901-000"}, {"CIDADE_COBRANCA", "Rio Verde"}, {"CNPJ_COBRANCA", "529.982.247-25"},
        {"FONE_COBRANCA", "(64) 3621-4455"}, {"E_MAIL_COBRANCA", "compras@bomcorte.com.br"},
        {"ESPECIE_PAGAMENTO", "CO"}, {"TIPO_TROCA", "CH"}, {"ORIGEM", "C"}, {"QUEBRA_NOTA_LINHA", "0"},
        {"QUEBRA_NOTA_ITENS", "1"}, {"BLOQUEIO_AUTOMATICO", "1"}, {"UTILIZA_PARAMETRO_EXPORTACAO", "1"},
        {"STATUS_COMPRA", "1"}, {"FORMA_ANALISE_CREDITO", "1"}, {"PERCENTUAL_MORA_DIARIA", "0,33"},
        {"DESCONTO_VENDA_ECF", "0"}, {"INCLUIR_TAXA_ADICIONAL", "0"}, {"CONSUMIDOR_FINAL", "0"}, {"BANDEJADO", "0"},
        {"COBRAR_FRETE_VENDA", "0"}, {"UTILIZA_DIAS_FIXOS_VENCIMENTO", "0"}, {"MOTIVO_ICMSST_ANTECIPADO", "0"},
        {"IMPRIMIR_PESO_PADRAO_DANFE", "0"}, {"EXPORTAR_MODULO_PDV", "0"}, {"ORGAO_PUBLICO", "0"}};
    for (const auto& [c, v] : defaults)
      EXPECT_EQ(texto(f, c), u(v)) << c;
    for (const char* c : {"COMPRA_SEG_HORARIO", "COMPRA_TER_HORARIO", "COMPRA_QUA_HORARIO", "COMPRA_QUI_HORARIO",
                          "COMPRA_SEX_HORARIO", "COMPRA_SAB_HORARIO"})
      EXPECT_EQ(f.qryCliente.fieldByName(QLatin1String(c)).asDateTime().time(), QTime(8, 0)) << c;
    // METODO_C needs the sales region; the situation next.
    msgs.expectMessage(TMsgDlgType::mtWarning, u("É necessário incluir a região de venda"));
    EXPECT_THROW(f.B_Grava->Click(), zorda::ui::EAbort);
    EXPECT_EQ(f.qryCliente.state(), DataSetState::Insert);
    poe(f, "SEQUENCIAL_REGIAO_VENDA", 2);
    msgs.expectMessage(TMsgDlgType::mtError, u("Atenção! Informe o campo Situação na aba Dados Pessoais."));
    EXPECT_THROW(f.B_Grava->Click(), zorda::ui::EAbort);
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.CLIENTE WHERE ID_ENTIDADE = 8700")), 0) << "nothing written";
    poe(f, "CODIGO_SITUACAO", QStringLiteral("AT"));
    EXPECT_TRUE(f.B_Grava->isEnabled());
    f.B_Grava->Click();
    EXPECT_EQ(f.ModalResult(), zorda::ui::mrOk);
    EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.CLIENTE WHERE ID_ENTIDADE = 8700")), QStringLiteral("0"))
        << "the form commits nothing";
  });
  EXPECT_EQ(committed(QStringLiteral("SELECT CODIGO_CLIENTE || '|' || SEQUENCIAL_SITUACAO_CLIENTE"
                                     " || '|' || CODIGO_CIDADE || '|' || CODIGO_CIDADE_COBRANCA || '|' || QUEBRA_NOTA_ITENS"
                                     " FROM ZORDA_FIN.CLIENTE WHERE ID_ENTIDADE = 8700")),
            QStringLiteral("8700|5|1|1|1"))
      << "the entity's code, the keys derived on post";
  EXPECT_EQ(committed(QStringLiteral("SELECT ID_TIPO_ENTIDADE FROM ZORDA_VEN.RELACIONAMENTO_ENTIDADE WHERE ID_ENTIDADE = 8700")),
            QStringLiteral("301"));
  EXPECT_TRUE(editor->Indicador(PapelEntidade::Cliente)->Checked());
  // Again: edited, no second link; leaving asks.
  detalhe(msgs, [&](TF_Entidade2_Cliente& f) {
    EXPECT_EQ(f.qryCliente.state(), DataSetState::Edit);
    EXPECT_EQ(texto(f, "CODIGO_SITUACAO"), QStringLiteral("AT"));
    poe(f, "CONTATO", QStringLiteral("Marta"));
    msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrYes);
    f.B_Sair->Click();
  });
  EXPECT_EQ(committed(QStringLiteral("SELECT CONTATO FROM ZORDA_FIN.CLIENTE WHERE ID_ENTIDADE = 8700")), QStringLiteral("Marta"));
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.RELACIONAMENTO_ENTIDADE WHERE ID_ENTIDADE = 8700")),
            QStringLiteral("1"));
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(PapelCliente, TheSwitchedTabsFollowConfigurationBusinessLineAndPointOfSale) {
  config(QStringLiteral("CONTROLA_DEPENDENTE = 1, CLIENTE_FORNECEDOR = 1, APROVACAO_LIMITE_CREDITO = 1"));
  exec("DELETE FROM ZORDA_FIS.EMPRESA WHERE CODIGO_EMPRESA = 1");
  exec("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE) VALUES (1, 'Empresa 1', 'AGRI')");
  exec("INSERT INTO ZORDA_PDV.PARAMETRO_EMPRESA (CODIGO_EMPRESA) VALUES (1)");
  ScriptedMessages msgs;
  abre(8501);
  detalhe(msgs, [&](TF_Entidade2_Cliente& f) {
    for (TTabSheet* aba : {f.TsDependentes, f.TsInformacoes, f.TbSCredito, f.TabPropriedade, f.tabECF})
      EXPECT_TRUE(aba->TabVisible()) << aba->Name().toStdString();
    EXPECT_EQ(f.Label5->Caption(), QStringLiteral("CNPJ"));
    EXPECT_TRUE(f.edtInscricaoMunicipal->isVisibleTo(&f)) << "a legal person";
    msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
    f.B_Sair->Click();
  });
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(PapelCliente, EachBeforePostCheckStopsWithItsText) {
  struct Caso {
    const char* nome;
    std::function<void(TF_Entidade2_Cliente&)> prepara;
    TMsgDlgType tipo;
    const char* texto;
  };
  const Caso casos[] = {
      {"unknown registration type", [](TF_Entidade2_Cliente& f) { poe(f, "CODIGO_TIPO_CADASTRO", QStringLiteral("XYZ")); },
       TMsgDlgType::mtCustom, "Tipo Cadastro não encontrado!"},
      {"missing window", [](TF_Entidade2_Cliente& f) { poe(f, "ID_JANELA_ENTREGA", 9); }, TMsgDlgType::mtWarning,
       "Atenção! A Janela de Entrega informada não existe no cadastro."},
      {"inactive window", [](TF_Entidade2_Cliente& f) { poe(f, "ID_JANELA_ENTREGA", 3); }, TMsgDlgType::mtWarning,
       "Atenção! A Janela de Entrega 3 - Madrugada não está ativa."},
      {"unknown account", [](TF_Entidade2_Cliente& f) { poe(f, "CONTA", 9999); }, TMsgDlgType::mtError,
       "Conta Contábil não cadastrada!"},
      {"inactive account", [](TF_Entidade2_Cliente& f) { poe(f, "CONTA", 1121); }, TMsgDlgType::mtError,
       "Conta Contábil informada está desativada!"},
      {"freight modality 1",
       [](TF_Entidade2_Cliente& f) {
         poe(f, "COBRAR_FRETE_VENDA", 1);
         poe(f, "CODIGO_MODALIDADE_FRETE", 1);
       },
       TMsgDlgType::mtWarning, "Atenção! Só é permitido cobrar frete para as modalidades 0 e 3."},
      {"expedition file without layout", [](TF_Entidade2_Cliente& f) { poe(f, "ENVIAR_ARQUIVO_EXPEDICAO_EMAIL", 1); },
       TMsgDlgType::mtInformation,
       "Quando marcar o campo \"Enviar Arquivo da Expedição por e-mail no Faturamento\" é necessário informar o Layout! "
       "Por favor, verifique os campos na aba Preferências!"},
      {"weekdays missing",
       [](TF_Entidade2_Cliente& f) {
         poe(f, "UTILIZA_DIAS_FIXOS_VENCIMENTO", 1);
         poe(f, "TIPO_DIAS_PERMITIDOS", QStringLiteral("S"));
       },
       TMsgDlgType::mtInformation, "É Necessário informar os dias da semana para o vencimento!"},
      {"month days missing",
       [](TF_Entidade2_Cliente& f) {
         poe(f, "UTILIZA_DIAS_FIXOS_VENCIMENTO", 1);
         poe(f, "TIPO_DIAS_PERMITIDOS", QStringLiteral("M"));
       },
       TMsgDlgType::mtInformation, "É Necessário informar os dias de vencimento!"},
  };
  ScriptedMessages msgs;
  abre(8501);
  for (const Caso& c : casos) {
    detalhe(msgs, [&](TF_Entidade2_Cliente& f) {
      EXPECT_EQ(f.qryCliente.state(), DataSetState::Edit) << c.nome;
      c.prepara(f);
      msgs.expectMessage(c.tipo, u(c.texto));
      EXPECT_THROW(f.B_Grava->Click(), zorda::ui::EAbort) << c.nome;
      EXPECT_TRUE(f.isModalRunning()) << c.nome;
      msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
      f.B_Sair->Click();
    });
    EXPECT_EQ(msgs.verify(), QString()) << c.nome;
  }
  EXPECT_EQ(scalar(QStringLiteral("SELECT NVL(TO_CHAR(ID_JANELA_ENTREGA), '-') || NVL(TO_CHAR(COBRAR_FRETE_VENDA), '-')"
                                  " FROM ZORDA_FIN.CLIENTE WHERE CODIGO_CLIENTE = 8501")),
            QStringLiteral("-0"))
      << "nothing written";
}

TEST_F(PapelCliente, TheRegistrationTypeNeedsTheUsersRightAndFixedDaysAreCleared) {
  ScriptedMessages msgs;
  abre(8501);
  detalhe(msgs, [&](TF_Entidade2_Cliente& f) {
    poe(f, "CODIGO_TIPO_CADASTRO", QStringLiteral("VAR"));
    poe(f, "DIAS_VENCIMENTO_PERMITIDOS", QStringLiteral("10,20"));
    poe(f, "TIPO_DIAS_PERMITIDOS", QStringLiteral("M"));
    msgs.expectMessage(TMsgDlgType::mtWarning, u("Você não possui Permissão para Alterar o Tipo Cadastro!"));
    f.B_Grava->Click();
    EXPECT_EQ(f.ModalResult(), zorda::ui::mrOk) << "the post goes on";
  });
  EXPECT_EQ(scalar(QStringLiteral("SELECT NVL(TO_CHAR(ID_TIPO_CADASTRO), '-') || '|' || NVL(DIAS_VENCIMENTO_PERMITIDOS, '-')"
                                  " || '|' || NVL(TIPO_DIAS_PERMITIDOS, '-') FROM ZORDA_FIN.CLIENTE WHERE CODIGO_CLIENTE = 8501")),
            QStringLiteral("-|-|-"))
      << "the previous type kept; without fixed days the three columns cleared";
  exec("INSERT INTO ZORDA_FIN.TIPO_CADASTRO_USUARIO (ID_TIPO_CADASTRO, USUARIO) VALUES (11, USER)");
  detalhe(msgs, [&](TF_Entidade2_Cliente& f) {
    poe(f, "CODIGO_TIPO_CADASTRO", QStringLiteral("VAR"));
    f.B_Grava->Click();
  });
  EXPECT_EQ(scalar(QStringLiteral("SELECT ID_TIPO_CADASTRO FROM ZORDA_FIN.CLIENTE WHERE CODIGO_CLIENTE = 8501")), QStringLiteral("11"));
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(PapelCliente, TheCloseObligationsByRegistrationTypeAndDate) {
  exec("UPDATE ZORDA_FIN.CLIENTE SET ID_TIPO_CADASTRO = 12 WHERE CODIGO_CLIENTE = 8501");
  exec("INSERT INTO ZORDA_FIN.TIPO_CADASTRO_USUARIO (ID_TIPO_CADASTRO, USUARIO) VALUES (12, USER)");
  struct Caso {
    const char* cadastro;
    bool pede;
  };
  for (const Caso& c : {Caso{"DATE '2004-01-05'", false}, Caso{"TIMESTAMP '2004-01-05 00:01:00'", true}}) {
    exec(QStringLiteral("UPDATE ZORDA_VEN.ENTIDADE SET DATA_CADASTRO = %1 WHERE ID_ENTIDADE = 8501").arg(QLatin1String(c.cadastro)));
    ScriptedMessages msgs;
    abre(8501);
    detalhe(msgs, [&](TF_Entidade2_Cliente& f) {
      if (c.pede) {
        msgs.expectMessage(TMsgDlgType::mtWarning, u("É necessário incluir o proprietário"));
        f.B_Grava->Click();
        EXPECT_TRUE(f.isModalRunning()) << "the close refused, the form open";
        exec("INSERT INTO ZORDA_FIN.CLIENTE_PROPRIETARIO (ID_CLIENTE_PROPRIETARIO, CODIGO_CLIENTE, NOME) VALUES (1, 8501, 'Dono')");
        msgs.expectMessage(TMsgDlgType::mtWarning, u("É necessário incluir o Agente de Venda!"));
        f.B_Sair->Click();
        EXPECT_TRUE(f.isModalRunning()) << "an owner alone is not enough";
        exec("INSERT INTO ZORDA_FIN.CLIENTE_REPRESENTANTE (CODIGO_CLIENTE, CODIGO_REPRESENTANTE, ID_CLIENTE_REPRESENTANTE)"
             " VALUES (8501, 4, 40)");
        f.B_Sair->Click();
      } else
        f.B_Grava->Click();
    });
    EXPECT_EQ(msgs.verify(), QString()) << c.cadastro;
    F_Entidade2_Detalhe = nullptr;
    editor->Free();
    editor = nullptr;
  }
}

TEST_F(PapelCliente, AnUpdateErrorIsReportedOnceAndTheRowStaysInEdit) {
  // The entity's code is taken by a customer of another entity: the insert fails.
  exec("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME, RAZAO_SOCIAL, ID_ENTIDADE, ORIGEM) VALUES (8700, 'Outro', 'Outro', 8999, 'C')");
  ScriptedMessages msgs;
  abre(8700);
  detalhe(msgs, [&](TF_Entidade2_Cliente& f) {
    poe(f, "CODIGO_SITUACAO", QStringLiteral("AT"));
    msgs.expectMessage(TMsgDlgType::mtError,
                       u("Erro durante a gravação dos dados.\nORA-00001: unique constraint (ZORDA_FIN.PK_CLIENTE) violated"));
    EXPECT_ANY_THROW(f.B_Grava->Click());
    EXPECT_TRUE(f.isModalRunning());
    EXPECT_EQ(f.qryCliente.state(), DataSetState::Edit) << "the row back in edit, its values kept";
    EXPECT_EQ(texto(f, "CODIGO_SITUACAO"), QStringLiteral("AT"));
    msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
    f.B_Sair->Click();
  });
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.CLIENTE WHERE ID_ENTIDADE = 8700")), 0);
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.RELACIONAMENTO_ENTIDADE WHERE ID_ENTIDADE = 8700")), 0);
  EXPECT_EQ(msgs.verify(), QString()) << "reported once";
}

TEST_F(PapelCliente, OtherCustomersAtTheAddressAreShownFirst) {
  config(QStringLiteral("VALIDAR_ENDERECO_CLIENTE = 1"));
  exec("UPDATE ZORDA_FIN.CLIENTE SET CEP = '75901-000', ENDERECO = 'Rua Goiás', NUMERO = '120' WHERE CODIGO_CLIENTE = 8501");
  ScriptedMessages msgs;
  abre(8700);
  editor->Radio(PapelEntidade::Cliente)->setChecked(true);
  msgs.expectModal(QStringLiteral("TF_Entidade2_Cliente_EnderecoR"), [&](TForm& f) {
    auto& d = static_cast<TF_Entidade2_Cliente_EnderecoR&>(f);
    EXPECT_EQ(d.grdClientes->DataSource()->dataSet()->fieldByName(QStringLiteral("CODIGO_CLIENTE")).asInteger(), 8501);
    d.btnCancelar->Click();
  });
  editor->bbEditTipoEntidade->click();
  EXPECT_FALSE(editor->Radio(PapelEntidade::Cliente)->Checked()) << "cancelled: the radio unchecked, no form";
  editor->Radio(PapelEntidade::Cliente)->setChecked(true);
  msgs.expectModal(QStringLiteral("TF_Entidade2_Cliente_EnderecoR"),
                   [&](TForm& f) { static_cast<TF_Entidade2_Cliente_EnderecoR&>(f).btnConfirmar->Click(); });
  msgs.expectModal(QStringLiteral("TF_Entidade2_Cliente"), [&](TForm& f) {
    msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
    static_cast<TF_Entidade2_Cliente&>(f).B_Sair->Click();
  });
  editor->bbEditTipoEntidade->click();
  EXPECT_EQ(msgs.verify(), QString());
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
