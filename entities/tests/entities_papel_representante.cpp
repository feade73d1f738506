// The sales-agent role form opened from "&Detalhe": a new agent takes its entity's code and one
// link; an entity code another agent holds is refused with nothing written; the before-save checks
// with their texts; the agent-kind rule; the closing checks (the payment split per company, the
// region and grouping the company requires); an inactive entity read-only.

#include "entities/U_Entidade2_Representante.h"
#include "entities/tests/entitiestest.h"

#include <QApplication>

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }
using zorda::data::DataSetState;

class PapelRepresentante : public EntidadeTest {
 protected:
  void SetUp() override {
    EntidadeTest::SetUp();
    exec("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE) VALUES (1, 'Empresa 1', 'AGRI')");
    exec("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE) VALUES (2, 'Empresa 2', 'OUTR')");
    exec("INSERT INTO ZORDA_VEN.PARAMETROS (CODIGO_EMPRESA, REGIAO_VENDA_AGENTE, AGRUPAMENTO_AGENTE) VALUES (1, 0, 0)");
    exec("INSERT INTO ZORDA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, DESCRICAO, CODIGO_ESPECIE) VALUES (1, 'Duplicata', 'DP')");
    exec("INSERT INTO ZORDA_FIN.TIPO_COMISSAO (ID_TIPO_COMISSAO, DESCRICAO, COMPOSICAO) VALUES (1, 'Padrão 3%', 'S')");
    exec("INSERT INTO ZORDA_FIN.TIPO_COMISSAO (ID_TIPO_COMISSAO, DESCRICAO, COMPOSICAO) VALUES (2, 'Repasse', 'R')");
    exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, ATIVA) VALUES (10, 'Comissões', 3101, 1)");
    exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, ATIVA) VALUES (11, 'Antiga', 3102, 0)");
    exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, ATIVA) VALUES (12, 'Despesas', 3100, 1)");
    exec("INSERT INTO ZORDA_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, DESCRICAO, CONTA, ATIVA, CODIGO_CONTA_SUPERIOR)"
         " VALUES (13, 'Filha', 3199, 1, 12)");
    entidade(8700, "Marcos Vendedor", "F", "529.982.247-25");
    entidade(8701, "Agente Inativo", "F", "111.444.777-35", {QStringLiteral("ATIVA=0")});
    // 8702's code is already the code of an agent of another entity.
    entidade(8702, "Código Tomado", "F", "390.533.447-05", {QStringLiteral("CODIGO_ENTIDADE=9000")});
    exec("INSERT INTO ZORDA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL, ID_ENTIDADE, TIPO_AGENTE)"
         " VALUES (9000, 'Outro Agente', 8599, 'V')");
    exec("INSERT INTO ZORDA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL, ID_ENTIDADE, TIPO_AGENTE)"
         " VALUES (9001, 'Gerente Geral', 8598, 'G')");
    for (int c : {2, 3}) direito(c, 1);
  }
  void detalhe(ScriptedMessages& msgs, const std::function<void(TF_Entidade2_Representante&)>& act) {
    editor->Radio(PapelEntidade::Representante)->setChecked(true);
    msgs.expectModal(QStringLiteral("TF_Entidade2_Representante"), [&](TForm& f) {
      EXPECT_EQ(F_Entidade2_Representante.get(), &f);
      act(static_cast<TF_Entidade2_Representante&>(f));
    });
    editor->bbEditTipoEntidade->click();
    EXPECT_EQ(F_Entidade2_Representante.get(), nullptr) << "released";
  }
  // A field of the agent row, the row put in edit as its controls do.
  static zorda::data::Field& c(TF_Entidade2_Representante& f, const char* n) {
    if (!f.Q_Representante.isEmpty() && f.Q_Representante.state() == DataSetState::Browse && f.Contrato.EntidadeAtiva())
      f.Q_Representante.edit();
    return f.Q_Representante.fieldByName(QLatin1String(n));
  }
};

}  // namespace

TEST_F(PapelRepresentante, ANewAgentTakesItsEntityCodeAndOneLink) {
  ScriptedMessages msgs;
  abre(8700);
  detalhe(msgs, [&](TF_Entidade2_Representante& f) {
    EXPECT_EQ(f.Caption(), u("Agente"));
    EXPECT_TRUE(f.Q_Representante.isEmpty());
    EXPECT_EQ(f.rgTipoAgente->ItemIndex(), 3) << "Representante";
    EXPECT_FALSE(f.B_Grava->isEnabled());
    c(f, "PERCENTUAL_LIMITE_PEDIDO").setValue(15);  // the first edit inserts the row
    EXPECT_EQ(f.Q_Representante.state(), DataSetState::Insert);
    EXPECT_TRUE(f.B_Grava->isEnabled());
    c(f, "SENHA_POCKET").setValue(QStringLiteral("8642"));
    f.B_Grava->Click();
    EXPECT_EQ(f.ModalResult(), zorda::ui::mrOk);
  });
  EXPECT_EQ(committed(QStringLiteral(
                "SELECT CODIGO_REPRESENTANTE || '|' || TIPO_AGENTE || '|' || TIPO_PESSOA || '|' || VENDA_PADRAO || '|' ||"
                " BLOQUEIO_AUTOMATICO || VERIFICA_LIMITE_CREDITO || RECEBE_COMISSAO_EQUIPE || VENDA_BALCAO || ACESSAR_COBRANCA"
                " || '|' || PERCENTUAL_LIMITE_PEDIDO || '|' || BASE_COMISSAO_SUPERVISOR || '|' || RAZAO_SOCIAL || '|' ||"
                " SENHA_POCKET || '|' || NVL(USUARIO_ALTERA_TIPO_COMISSAO, '-')"
                " FROM ZORDA_FIN.REPRESENTANTE WHERE ID_ENTIDADE = 8700")),
            u("8700|R|F|BA|11000|15|C|Marcos Vendedor|8642|-"));
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.RELACIONAMENTO_ENTIDADE WHERE ID_ENTIDADE = 8700"
                                  " AND ID_TIPO_ENTIDADE = 302")),
            1);
  // Saved again with a new commission type: stamped, and no second link.
  detalhe(msgs, [&](TF_Entidade2_Representante& f) {
    c(f, "ID_TIPO_COMISSAO").setValue(1);
    f.B_Grava->Click();
  });
  EXPECT_EQ(committed(QStringLiteral("SELECT ID_TIPO_COMISSAO || '|' || USUARIO_ALTERA_TIPO_COMISSAO FROM ZORDA_FIN.REPRESENTANTE"
                                     " WHERE ID_ENTIDADE = 8700")),
            QStringLiteral("1|") + scalar(QStringLiteral("SELECT USER FROM DUAL")));
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.RELACIONAMENTO_ENTIDADE WHERE ID_ENTIDADE = 8700")), 1);
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(PapelRepresentante, AnEntityCodeAnotherAgentHoldsIsRefusedWithNothingWritten) {
  ScriptedMessages msgs;
  abre(8702);
  detalhe(msgs, [&](TF_Entidade2_Representante& f) {
    c(f, "TIPO_AGENTE").setValue(QStringLiteral("V"));
    msgs.expectMessage(TMsgDlgType::mtError, u("O código 9000 já pertence ao Agente \"Outro Agente\"; o Agente não foi gravado."));
    f.B_Grava->Click();
    EXPECT_NE(f.ModalResult(), zorda::ui::mrOk);
    msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
    f.B_Sair->Click();
  });
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.REPRESENTANTE WHERE ID_ENTIDADE = 8702")), 0);
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.RELACIONAMENTO_ENTIDADE WHERE ID_ENTIDADE = 8702")), 0);
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(PapelRepresentante, TheBeforeSaveChecksInOrder) {
  struct Caso {
    const char* nome;
    const char* tipo;
    std::vector<std::pair<const char*, QVariant>> valores;
    TMsgDlgType dialogo;
    const char* texto;
  };
  const Caso casos[] = {
      {"team type missing", "S", {{"RECEBE_COMISSAO_EQUIPE", 1}}, TMsgDlgType::mtWarning,
       "É necessário informar o Tipo de Comissão referente a Comissão por Equipe!"},
      {"team method not standard", "G", {{"RECEBE_COMISSAO_EQUIPE", 1}, {"ID_TIPO_COMISSAO_EQUIPE", 2}}, TMsgDlgType::mtWarning,
       "O Tipo Comissão por Equipe informado não é do Tipo Método Apuração Padrão! Informe outro Tipo Comissão que seja do"
       " Tipo Método Apuração Padrão."},
      {"type without the box", "S", {{"ID_TIPO_COMISSAO_EQUIPE", 1}}, TMsgDlgType::mtWarning,
       "É necessário marcar o parâmetro \"Recebe Comissão por Equipe\" quando o \"Tipo Comissão\" for informado!"},
      {"manager of kind V", "R", {{"CODIGO_GERENTE", 9000}}, TMsgDlgType::mtWarning,
       "ATENÇÃO: O Gerente deve ser um Agente do Tipo \"Supervisor\" ou \"Gerente\""},
      {"account not found", "R", {{"NUMERO_CONTA", 4000}}, TMsgDlgType::mtError, "Conta Contábil não cadastrada!"},
      {"account inactive", "R", {{"NUMERO_CONTA", 3102}}, TMsgDlgType::mtError, "Conta Contábil informada está desativada!"},
      {"account with children", "R", {{"NUMERO_CONTA", 3100}}, TMsgDlgType::mtError, "A conta contábil não é do último nível !"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nome);
    ScriptedMessages msgs;
    abre(8700);
    detalhe(msgs, [&](TF_Entidade2_Representante& f) {
      f.rgTipoAgente->chooseItem(f.rgTipoAgente->Values.indexOf(QLatin1String(k.tipo)));
      for (const auto& [n, v] : k.valores) c(f, n).setValue(v);
      msgs.expectMessage(k.dialogo, u(k.texto));
      f.B_Grava->Click();
      EXPECT_EQ(f.Q_Representante.state(), DataSetState::Insert) << "the row stays in edit";
      msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
      f.B_Sair->Click();
    });
    EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_FIN.REPRESENTANTE WHERE ID_ENTIDADE = 8700")), 0);
    EXPECT_EQ(msgs.verify(), QString());
    F_Entidade2_Detalhe = nullptr;
    editor->Free();
    editor = nullptr;
  }
  // What passes: a manager of kind G, a leaf account stored by its key.
  ScriptedMessages msgs;
  abre(8700);
  detalhe(msgs, [&](TF_Entidade2_Representante& f) {
    c(f, "CODIGO_GERENTE").setValue(9001);
    c(f, "NUMERO_CONTA").setValue(3101);
    f.B_Grava->Click();
    EXPECT_EQ(f.ModalResult(), zorda::ui::mrOk);
  });
  EXPECT_EQ(scalar(QStringLiteral("SELECT CODIGO_GERENTE || '|' || CODIGO_CONTA_CONTABIL FROM ZORDA_FIN.REPRESENTANTE"
                                  " WHERE ID_ENTIDADE = 8700")),
            QStringLiteral("9001|10"));
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(PapelRepresentante, TheKindCannotLeaveTeamCommission) {
  exec("INSERT INTO ZORDA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL, ID_ENTIDADE, TIPO_AGENTE, RECEBE_COMISSAO_EQUIPE,"
       " ID_TIPO_COMISSAO_EQUIPE) VALUES (8700, 'Marcos Vendedor', 8700, 'G', 1, 1)");
  vincula(8700, 2);
  ScriptedMessages msgs;
  abre(8700);
  detalhe(msgs, [&](TF_Entidade2_Representante& f) {
    EXPECT_FALSE(f.gbComissaoEquipe->isHidden());
    msgs.expectMessage(TMsgDlgType::mtWarning,
                       u("Não é Permitido alterar o Tipo do Agente quando o Parâmetro \"Recebe Comissão por Equipe\" estiver"
                         " marcado. !"));
    f.rgTipoAgente->chooseItem(2);
    EXPECT_EQ(f.rgTipoAgente->ItemIndex(), 0) << "back to Gerente";
    EXPECT_EQ(c(f, "TIPO_AGENTE").asString(), QStringLiteral("G"));
    f.cbRecebeComissaoEquipe->click();  // unticked: the team type goes with it
    EXPECT_TRUE(c(f, "ID_TIPO_COMISSAO_EQUIPE").isNull());
    EXPECT_FALSE(f.edtTipoComissaoEquipe->isEnabled());
    f.rgTipoAgente->chooseItem(2);
    EXPECT_TRUE(f.gbComissaoEquipe->isHidden());
    f.B_Grava->Click();
  });
  EXPECT_EQ(scalar(QStringLiteral("SELECT TIPO_AGENTE || RECEBE_COMISSAO_EQUIPE || NVL(ID_TIPO_COMISSAO_EQUIPE, 0)"
                                  " FROM ZORDA_FIN.REPRESENTANTE WHERE ID_ENTIDADE = 8700")),
            QStringLiteral("V00"));
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(PapelRepresentante, TheSplitOfEachCompanyMustTotalAHundred) {
  exec("INSERT INTO ZORDA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL, ID_ENTIDADE, TIPO_AGENTE)"
       " VALUES (8700, 'Marcos Vendedor', 8700, 'V')");
  vincula(8700, 2);
  struct Caso {
    std::vector<const char*> percentuais;
    const char* texto;  // nullptr: closes
  };
  const Caso casos[] = {{{}, nullptr},
                        {{"60", "40"}, nullptr},
                        {{"60"}, "O Percentual Pagamento não pode ser menor que 100%"},
                        {{"70", "40"}, "O Percentual Pagamento não pode ser maior que 100%"},
                        {{"33.33", "33.33", "33.34"}, nullptr}};
  int id = 0;
  for (const Caso& k : casos) {
    exec("DELETE FROM ZORDA_FIN.CRITERIO_PAGAMENTO_COMISSAO");
    for (const char* p : k.percentuais)
      exec(QStringLiteral("INSERT INTO ZORDA_FIN.CRITERIO_PAGAMENTO_COMISSAO (ID_CRITERIO_PAGAMENTO_COMISSAO, CODIGO_REPRESENTANTE,"
                          " CODIGO_EMPRESA, SEQUENCIAL_ESPECIE_TITULO, ID_ENTIDADE, PERCENTUAL_PAGAMENTO)"
                          " VALUES (%1, 8700, 1, 1, 8502, %2)").arg(++id).arg(QLatin1String(p)));
    ScriptedMessages msgs;
    abre(8700);
    detalhe(msgs, [&](TF_Entidade2_Representante& f) {
      if (k.texto) {
        msgs.expectMessage(TMsgDlgType::mtInformation, u(k.texto));
        f.B_Sair->Click();
        EXPECT_TRUE(f.isModalRunning()) << k.texto;
        exec("DELETE FROM ZORDA_FIN.CRITERIO_PAGAMENTO_COMISSAO");
      }
      f.B_Sair->Click();
      EXPECT_FALSE(f.isModalRunning());
    });
    EXPECT_EQ(msgs.verify(), QString());
    F_Entidade2_Detalhe = nullptr;
    editor->Free();
    editor = nullptr;
  }
}

TEST_F(PapelRepresentante, RegionAndGroupingAreAskedOnlyWhileGravaIsOn) {
  exec("UPDATE ZORDA_VEN.PARAMETROS SET REGIAO_VENDA_AGENTE = 1, AGRUPAMENTO_AGENTE = 1");
  exec("INSERT INTO ZORDA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL, ID_ENTIDADE, TIPO_AGENTE)"
       " VALUES (8700, 'Marcos Vendedor', 8700, 'V')");
  vincula(8700, 2);
  ScriptedMessages msgs;
  abre(8700);
  detalhe(msgs, [&](TF_Entidade2_Representante& f) {
    c(f, "VENDA_VISITA").setValue(1);
    msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
    msgs.expectMessage(TMsgDlgType::mtWarning, u("É necessário o Agente possuir um Setor/Região de Venda!!!"));
    f.B_Sair->Click();
    EXPECT_TRUE(f.isModalRunning());
    f.Excluiu_Regiao_Representante = true;
    msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
    msgs.expectMessage(TMsgDlgType::mtWarning, u("É necessário definir o Tipo do Agente (Atacado ou Varejo)!!!"));
    f.B_Sair->Click();
    EXPECT_TRUE(f.isModalRunning());
    f.rgAgrupamento->setItemIndex(1);
    f.rgAgrupamento->OnClick(f.rgAgrupamento);  // saves the row, stores the grouping and commits
    EXPECT_EQ(committed(QStringLiteral("SELECT TIPO_AGRUPAMENTO FROM ZORDA_VEN.AGRUPAMENTO_AGENTE WHERE CODIGO_REPRESENTANTE = 8700")),
              QStringLiteral("1"));
    EXPECT_EQ(committed(QStringLiteral("SELECT VENDA_VISITA FROM ZORDA_FIN.REPRESENTANTE WHERE ID_ENTIDADE = 8700")),
              QStringLiteral("1"));
    msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
    f.B_Sair->Click();
    EXPECT_FALSE(f.isModalRunning());
  });
  // Nothing edited: "Grava" off, no question, no region check.
  abre(8700);
  detalhe(msgs, [&](TF_Entidade2_Representante& f) {
    exec("DELETE FROM ZORDA_VEN.AGRUPAMENTO_AGENTE");
    f.B_Sair->Click();
    EXPECT_FALSE(f.isModalRunning());
  });
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(PapelRepresentante, AnInactiveEntityIsReadOnly) {
  exec("INSERT INTO ZORDA_FIN.REPRESENTANTE (CODIGO_REPRESENTANTE, RAZAO_SOCIAL, ID_ENTIDADE, TIPO_AGENTE)"
       " VALUES (8701, 'Agente Inativo', 8701, 'V')");
  vincula(8701, 2);
  ScriptedMessages msgs;
  abre(8701);
  detalhe(msgs, [&](TF_Entidade2_Representante& f) {
    EXPECT_TRUE(f.edtTipoComissao->isReadOnly());
    EXPECT_FALSE(f.sbTipoComissao->isEnabled());
    EXPECT_FALSE(f.B_Grava->isEnabled());
    EXPECT_TRUE(f.B_Sair->isEnabled());
    f.B_Sair->Click();
    EXPECT_FALSE(f.isModalRunning()) << "no question";
  });
  EXPECT_EQ(msgs.verify(), QString());
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
