// The cattle rancher's role form: the row edited from the opening (a new one with its defaults),
// the document label and mask by legal form and country, the FUNRURAL enabling, the three save
// checks, the save with its link inside the master's transaction; the signature cards, documents
// and lawsuits lists; the result file of the rural-monitoring service from a stub on 127.0.0.1; and
// the master's check step that passes a changed document to the rancher row.

#include "entities/rancher/ArquivoPecuarista.h"
#include "entities/rancher/U_Entidade2_Pecuarista.h"
#include "entities/rancher/U_EntidadePecuaristaDocumentos.h"
#include "entities/tests/entitiestest.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/globallib/Sistema.h"
#include "platform/net/testing/stubhttpserver.h"
#include "platform/printing/desktoplauncher.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

QString u(const char* s) { return QString::fromUtf8(s); }
using zorda::data::DataSetState;

class PapelPecuarista : public EntidadeTest {
 protected:
  void SetUp() override {
    EntidadeTest::SetUp();
    zorda::framework::F_PesquisaGlobal5 = zorda::ui::create<zorda::framework::TF_PesquisaGlobal5>(&app);
    config(QStringLiteral("MASCARA_CPF = '999.999.999-99;1;_', MASCARA_CNPJ = '99.999.999/9999-99;1;_'"));
    entidade(8630, "Fazenda Santa Rita Agropecuária Ltda", "J", "11.444.777/0001-61");
    entidade(8631, "José Moura Pecuarista", "F", "390.533.447-05", {QStringLiteral("NUMERO_RG='2233445'")});
    entidade(8632, "Pecuarista Inativo", "F", "111.444.777-35", {QStringLiteral("ATIVA=0"), QStringLiteral("NUMERO_RG='1'")});
    for (int c : {3, 4, 5, 6, 7, 9}) direito(c, 1, 1);
  }
  void TearDown() override {
    zorda::framework::F_PesquisaGlobal5->Free();
    zorda::framework::F_PesquisaGlobal5 = nullptr;
    EntidadeTest::TearDown();
  }
  void detalhe(ScriptedMessages& msgs, const std::function<void(TF_Entidade2_Pecuarista&)>& act) {
    editor->Radio(PapelEntidade::Pecuarista)->setChecked(true);
    msgs.expectModal(QStringLiteral("TF_Entidade2_Pecuarista"), [&](TForm& f) {
      EXPECT_EQ(F_Entidade2_Pecuarista.get(), &f);
      act(static_cast<TF_Entidade2_Pecuarista&>(f));
    });
    editor->bbEditTipoEntidade->click();
    EXPECT_EQ(F_Entidade2_Pecuarista.get(), nullptr) << "released";
  }
  // A rancher row of the entity (and its link).
  void pecuarista(int id, int entidade, const char* doc, const QString& extras = {}) {
    exec(QStringLiteral("INSERT INTO ZORDA_PEC.PECUARISTA (ID_PECUARISTA, ID_ENTIDADE, CPF_CNPJ, TIPO_PESSOA, POSSUI_CNPJ,"
                        " DESTACA_FUNRURAL, INCIDENCIA_FUNRURAL, ALIQUOTA_FUNRURAL, PREVIDENCIA_CONTRIBUICAO%1)"
                        " VALUES (%2, %3, '%4', 'F', 0, 0, 'R', 0, '1'%5)")
             .arg(extras.isEmpty() ? QString() : QStringLiteral(", ") + extras.section(u'=', 0, 0))
             .arg(id)
             .arg(entidade)
             .arg(QLatin1String(doc))
             .arg(extras.isEmpty() ? QString() : QStringLiteral(", ") + extras.section(u'=', 1)));
    vincula(entidade, 5);
  }
  static QString texto(TF_Entidade2_Pecuarista& f, const char* c) { return f.Q_Pecuarista.fieldByName(QLatin1String(c)).asString(); }
  static void poe(TF_Entidade2_Pecuarista& f, const char* c, const QVariant& v) {
    f.Q_Pecuarista.fieldByName(QLatin1String(c)).setValue(v);
  }
};

}  // namespace

TEST_F(PapelPecuarista, ANewRowWithItsDefaultsIsSavedWithItsLinkAndTheMasterCommits) {
  ScriptedMessages msgs;
  abre(8630);
  detalhe(msgs, [&](TF_Entidade2_Pecuarista& f) {
    EXPECT_EQ(f.Caption(), QStringLiteral("Entidade Pecuarista"));
    EXPECT_FALSE(f.B_Novo->isVisible());
    EXPECT_EQ(f.Q_Pecuarista.state(), DataSetState::Insert) << "no row: a new one from the creation";
    EXPECT_FALSE(f.B_Grava->isEnabled()) << "the show leaves the save button off until a change";
    EXPECT_EQ(texto(f, "ID_ENTIDADE"), QStringLiteral("8630"));
    EXPECT_EQ(texto(f, "CPF_CNPJ"), QStringLiteral("11.444.777/0001-61"));
    EXPECT_EQ(texto(f, "TIPO_PESSOA"), QStringLiteral("J"));
    EXPECT_EQ(texto(f, "INCIDENCIA_FUNRURAL"), QStringLiteral("R"));
    EXPECT_EQ(texto(f, "PREVIDENCIA_CONTRIBUICAO"), QStringLiteral("1"));
    for (const char* c : {"DESTACA_FUNRURAL", "POSSUI_CNPJ", "UTILIZA_CNPJ_SEFAZ", "NR_LOTE_INICIAL", "NR_LOTE_FINAL", "ALIQUOTA_FUNRURAL"})
      EXPECT_EQ(texto(f, c), QStringLiteral("0")) << c;
    EXPECT_FALSE(f.pnlLotes->isVisible());
    // Without reserved lots the form is designed 413 high (502 with them); a window never opens
    // smaller than its controls need, so it may be taller, never as tall as with the lots.
    EXPECT_GE(f.height(), 413) << "without reserved lots";
    EXPECT_LT(f.height(), 502) << "without reserved lots";
    EXPECT_EQ(f.PageControl1->ActivePage(), f.tsDados);
    // The person type by a click of the user, the indicator left empty: written as '1'.
    f.rgTipoPessoa->chooseItem(0);
    EXPECT_TRUE(f.B_Grava->isEnabled()) << "a change turns it on";
    poe(f, "PREVIDENCIA_CONTRIBUICAO", QVariant());
    f.B_Grava->Click();
    EXPECT_EQ(f.ModalResult(), zorda::ui::mrOk);
    EXPECT_EQ(scalar(QStringLiteral("SELECT TIPO_PESSOA || '|' || PREVIDENCIA_CONTRIBUICAO FROM ZORDA_PEC.PECUARISTA WHERE ID_ENTIDADE = 8630")),
              QStringLiteral("A|1"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT ID_TIPO_ENTIDADE FROM ZORDA_VEN.RELACIONAMENTO_ENTIDADE WHERE ID_ENTIDADE = 8630")),
              QStringLiteral("305"))
        << "the type's key, not its code";
    EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_PEC.PECUARISTA WHERE ID_ENTIDADE = 8630")), QStringLiteral("0"));
  });
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_PEC.PECUARISTA WHERE ID_ENTIDADE = 8630")), QStringLiteral("1"));
  // Again: the row is edited, no second link; closing always asks.
  detalhe(msgs, [&](TF_Entidade2_Pecuarista& f) {
    EXPECT_EQ(f.Q_Pecuarista.state(), DataSetState::Edit);
    poe(f, "CNPJ", QStringLiteral("11.444.777/0001-61"));
    msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrYes);
    f.B_Sair->Click();
  });
  EXPECT_EQ(committed(QStringLiteral("SELECT CNPJ FROM ZORDA_PEC.PECUARISTA WHERE ID_ENTIDADE = 8630")),
            QStringLiteral("11.444.777/0001-61"));
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.RELACIONAMENTO_ENTIDADE WHERE ID_ENTIDADE = 8630")),
            QStringLiteral("1"));
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(PapelPecuarista, DocumentLabelAndMaskByLegalFormAndCountry) {
  exec("UPDATE ZORDA.CONFIG_ZORDA SET NOMENCLATURA_REGISTRO_EXTERIOR = 'RUC', EXTERIOR_NOMENCLATURA_FISICA = 'CI',"
       " EXTERIOR_MASCARA_PESSOA_JURID = '99999999-9;1;_', EXTERIOR_MASCARA_PESSOA_FISICA = '9.999.999;1;_'");
  entidade(8633, "Exportadora Chaco", "E", "DOC-8633");
  const struct {
    int pais;
    int entidade;
    const char* rotulo;
    const char* mascara;
  } casos[] = {{55, 8630, "CNPJ", "99.999.999/9999-99;1;_"}, {55, 8631, "CPF", "999.999.999-99;1;_"},
               {600, 8630, "RUC", "99999999-9;1;_"},        {600, 8631, "CI", "9.999.999;1;_"},
               {55, 8633, "NºDocumento", ""},              {600, 8633, "NºDocumento", ""}};
  for (const auto& c : casos) {
    config(QStringLiteral("CODIGO_PAIS_EMPRESA = %1").arg(c.pais));
    ScriptedMessages msgs;
    abre(c.entidade);
    detalhe(msgs, [&](TF_Entidade2_Pecuarista& f) {
      EXPECT_EQ(f.lblCpfCnpj->Caption(), u(c.rotulo)) << c.pais << " " << c.entidade;
      EXPECT_EQ(f.Q_Pecuarista.fieldByName(QStringLiteral("CPF_CNPJ")).editMask(), QLatin1String(c.mascara));
      EXPECT_EQ(f.Q_Pecuarista.fieldByName(QStringLiteral("CNPJ")).editMask(), QStringLiteral("99.999.999/9999-99;1;_"));
      msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
      f.B_Sair->Click();
    });
    EXPECT_EQ(msgs.verify(), QString());
    F_Entidade2_Detalhe = nullptr;
    editor->Free();
    editor = nullptr;
    if (dm->Database1.inTransaction())
      dm->Database1.rollback();
  }
  // Without the foreign names the Brazilian ones stand.
  exec("UPDATE ZORDA.CONFIG_ZORDA SET NOMENCLATURA_REGISTRO_EXTERIOR = NULL, EXTERIOR_NOMENCLATURA_FISICA = NULL,"
       " CODIGO_PAIS_EMPRESA = 600");
  for (int e : {8630, 8631}) {
    ScriptedMessages msgs;
    abre(e);
    detalhe(msgs, [&](TF_Entidade2_Pecuarista& f) {
      EXPECT_EQ(f.lblCpfCnpj->Caption(), e == 8630 ? QStringLiteral("CNPJ") : QStringLiteral("CPF"));
      msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
      f.B_Sair->Click();
    });
    F_Entidade2_Detalhe = nullptr;
    editor->Free();
    editor = nullptr;
    if (dm->Database1.inTransaction())
      dm->Database1.rollback();
  }
}

TEST_F(PapelPecuarista, FunruralRateOnlyWithTheFlagAndPayrollIncidence) {
  pecuarista(40, 8631, "390.533.447-05");
  exec("UPDATE ZORDA_PEC.PECUARISTA SET ALIQUOTA_FUNRURAL = 1.5 WHERE ID_PECUARISTA = 40");
  ScriptedMessages msgs;
  abre(8631);
  detalhe(msgs, [&](TF_Entidade2_Pecuarista& f) {
    EXPECT_EQ(f.Q_Pecuarista.state(), DataSetState::Edit);
    EXPECT_TRUE(f.rgIncidenciaFunrural->ReadOnly()) << "without the flag at the show";
    EXPECT_FALSE(f.edtAliquotaFunrural->isEnabled());
    EXPECT_EQ(texto(f, "ALIQUOTA_FUNRURAL"), QStringLiteral("0")) << "the show's rule zeroes the rate while editing";
    f.cbDestacaFunrural->click();
    EXPECT_EQ(texto(f, "DESTACA_FUNRURAL"), QStringLiteral("1"));
    EXPECT_FALSE(f.rgIncidenciaFunrural->ReadOnly());
    EXPECT_FALSE(f.edtAliquotaFunrural->isEnabled()) << "revenue incidence: no rate";
    f.rgIncidenciaFunrural->chooseItem(1);
    EXPECT_EQ(texto(f, "INCIDENCIA_FUNRURAL"), QStringLiteral("F"));
    EXPECT_TRUE(f.edtAliquotaFunrural->isEnabled());
    poe(f, "ALIQUOTA_FUNRURAL", 2.3);
    EXPECT_EQ(f.edtAliquotaFunrural->text(), QStringLiteral("2,30"));
    f.cbDestacaFunrural->click();
    EXPECT_EQ(texto(f, "ALIQUOTA_FUNRURAL"), QStringLiteral("0"));
    EXPECT_EQ(texto(f, "INCIDENCIA_FUNRURAL"), QStringLiteral("R"));
    EXPECT_FALSE(f.edtAliquotaFunrural->isEnabled());
    msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
    f.B_Sair->Click();
  });
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(PapelPecuarista, SaveChecksInOrder) {
  const auto salva = [&](int entidade, const std::function<void(TF_Entidade2_Pecuarista&)>& prepara, const QString& recusa) {
    // Each case on an entity without a rancher row (a save the master committed is undone).
    exec("DELETE FROM ZORDA_PEC.PECUARISTA");
    exec("DELETE FROM ZORDA_VEN.RELACIONAMENTO_ENTIDADE WHERE ID_ENTIDADE IN (8630, 8631)");
    ScriptedMessages msgs;
    abre(entidade);
    detalhe(msgs, [&](TF_Entidade2_Pecuarista& f) {
      prepara(f);
      if (recusa.isEmpty()) {
        f.B_Grava->Click();
        EXPECT_EQ(f.ModalResult(), zorda::ui::mrOk);
      } else {
        msgs.expectMessage(recusa);
        EXPECT_THROW(f.B_Grava->Click(), zorda::ui::EAbort);
        EXPECT_TRUE(f.isModalRunning());
        EXPECT_EQ(f.Q_Pecuarista.state(), DataSetState::Insert) << "kept in edit";
        msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
        f.B_Sair->Click();
      }
    });
    EXPECT_EQ(msgs.verify(), QString()) << recusa.toStdString();
    const int linhas = numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_PEC.PECUARISTA WHERE ID_ENTIDADE = %1").arg(entidade));
    EXPECT_EQ(linhas, recusa.isEmpty() ? 1 : 0) << recusa.toStdString();
    F_Entidade2_Detalhe = nullptr;
    editor->Free();
    editor = nullptr;
    if (dm->Database1.inTransaction())
      dm->Database1.rollback();
  };
  // 1: a foreign registration's check digit: 80012346 weighted 2..9 from the right sums 124,
  // remainder 3, digit 8.
  config(QStringLiteral("CODIGO_PAIS_EMPRESA = 600, VALIDA_RUC_REGISTRO_EXTERIOR = 1"));
  const auto ruc = [](const QString& doc) {
    return [doc](TF_Entidade2_Pecuarista& f) {
      f.Q_Pecuarista.fieldByName(QStringLiteral("CPF_CNPJ")).setValue(doc);
    };
  };
  salva(8630, ruc(QStringLiteral("80012346-8")), QString());
  salva(8630, ruc(QStringLiteral("80012346-9")), u("Dígito Verificador do RUC inválido! "));
  salva(8630, ruc(QStringLiteral("80012345-0")), QString());  // remainder 1: digit 0
  salva(8631, ruc(QStringLiteral("80012346-9")), QString());  // a natural person: not checked
  // 2: the counter-invoice CNPJ.
  config(QStringLiteral("CODIGO_PAIS_EMPRESA = 55, VALIDA_RUC_REGISTRO_EXTERIOR = 0"));
  const auto cnpj = [](const char* c) {
    return [c](TF_Entidade2_Pecuarista& f) {
      f.cbPossuiCnpj->click();
      f.Q_Pecuarista.fieldByName(QStringLiteral("CNPJ")).setValue(QLatin1String(c));
    };
  };
  salva(8630, cnpj("11.444.777/0001-62"), u("CNPJ Inválido!"));
  salva(8630, cnpj("11.444.777/0001-61"), QString());
  salva(8630, [](TF_Entidade2_Pecuarista& f) {
    f.cbPossuiCnpj->click();
    f.Q_Pecuarista.fieldByName(QStringLiteral("CNPJ")).setValue(QStringLiteral("11.444.777/0001-61"));
    f.Q_Pecuarista.fieldByName(QStringLiteral("CPF_CNPJ")).setValue(QStringLiteral("99.999.999/9999-99"));
  }, u("CNPJ Inválido!"));
  config(QStringLiteral("VALIDAR_CNPJ_CPF = 0"));
  salva(8630, cnpj("11.444.777/0001-61"), QString());
  // 3: the reserved lots.
  config(QStringLiteral("LOTES_ABATE_MANUAL_RESERVADOS = 1"));
  const auto lotes = [](int ini, int fim) {
    return [ini, fim](TF_Entidade2_Pecuarista& f) {
      EXPECT_TRUE(f.pnlLotes->isVisible());
      EXPECT_EQ(f.height(), 502) << "with the reserved lots";
      f.Q_Pecuarista.fieldByName(QStringLiteral("NR_LOTE_INICIAL")).setValue(ini);
      f.Q_Pecuarista.fieldByName(QStringLiteral("NR_LOTE_FINAL")).setValue(fim);
    };
  };
  salva(8630, lotes(10, 10), QString());
  salva(8630, lotes(10, 9), u("Atenção! O campo Lote Final deve ser maior ou igual ao Lote Inicial. "));
  salva(8630, lotes(0, 5), u("Atenção! O campo Lote Inicial deve conter valor maior que Zero. "));
  salva(8630, lotes(5, 0), u("Atenção! O campo Lote Final deve conter valor maior que Zero. "));
}

TEST_F(PapelPecuarista, AnInactiveEntityIsReadOnlyButStillAsked) {
  pecuarista(41, 8632, "111.444.777-35");
  ScriptedMessages msgs;
  abre(8632);
  detalhe(msgs, [&](TF_Entidade2_Pecuarista& f) {
    EXPECT_TRUE(f.edtCpfCnpj->isReadOnly());
    EXPECT_FALSE(f.btnIncluiCartao->isEnabled());
    EXPECT_FALSE(f.B_Grava->isEnabled());
    EXPECT_TRUE(f.B_Sair->isEnabled());
    msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrCancel);
    f.B_Sair->Click();
    EXPECT_TRUE(f.isModalRunning());
    msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
    f.B_Sair->Click();
  });
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(PapelPecuarista, SignatureCardsStampTheFormerOneAndOpenInTheirFolder) {
  QTemporaryDir pasta;
  const auto arquivo = [&](const char* nome, const QByteArray& conteudo) {
    const QString p = pasta.filePath(QLatin1String(nome));
    QFile f(p);
    f.open(QIODevice::WriteOnly);
    f.write(conteudo);
    return p;
  };
  const QString um = arquivo("cartao1.pdf", "%PDF-1 um"), dois = arquivo("cartao2.pdf", "%PDF-1 dois");
  ScriptedMessages msgs;
  zorda::printing::RecordingLauncher launcher;
  abre(8631);
  detalhe(msgs, [&](TF_Entidade2_Pecuarista& f) {
    msgs.expectFile(QStringList{um});
    f.btnIncluiCartao->click();
    EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_PEC.PECUARISTA WHERE ID_ENTIDADE = 8631")), QStringLiteral("1"))
        << "saved first, and the card's commit takes it along";
    msgs.expectFile(QStringList{dois});
    f.btnIncluiCartao->click();
    EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_PEC.PECUARISTA_ASSINATURA WHERE DATA_VIGENCIA IS NULL"
                                       " AND CARTAO_ASSINATURA_NOME = 'cartao2.pdf'")),
              QStringLiteral("1"));
    EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_PEC.PECUARISTA_ASSINATURA WHERE DATA_VIGENCIA IS NOT NULL"
                                       " AND CARTAO_ASSINATURA_NOME = 'cartao1.pdf'")),
              QStringLiteral("1"));
    EXPECT_EQ(f.Q_CartaoAssinatura.recordCount(), 2);
    // The second card viewed: in NORVALIS, its bytes.
    f.Q_CartaoAssinatura.last();
    f.btnVisualizaCartao->click();
    ASSERT_EQ(launcher.requests.size(), 1);
    const QString aberto = launcher.requests.at(0).fileName;
    EXPECT_EQ(QFileInfo(aberto).fileName(), QStringLiteral("cartao2.pdf"));
    EXPECT_EQ(QFileInfo(QFileInfo(aberto).absolutePath()).fileName(), QStringLiteral("NORVALIS"));
    QFile lido(aberto);
    ASSERT_TRUE(lido.open(QIODevice::ReadOnly));
    EXPECT_EQ(lido.readAll(), QByteArray("%PDF-1 dois"));
    EXPECT_FALSE(QFileInfo(aberto).isExecutable());
    // A card without its file.
    exec("UPDATE ZORDA_PEC.PECUARISTA_ASSINATURA SET CARTAO_ASSINATURA_NOME = NULL WHERE CARTAO_ASSINATURA_NOME = 'cartao1.pdf'");
    f.Q_CartaoAssinatura.first();
    msgs.expectMessage(TMsgDlgType::mtInformation, u("Cartão de Assinatura não anexado! Verifique."));
    f.btnVisualizaCartao->click();
    // A failing inclusion rolls the stamping back and shows its text.
    exec("DROP SEQUENCE ZORDA_PEC.SQ_PECUARISTA_ASSINATURA");
    msgs.expectFile(QStringList{um});
    msgs.expectMessage(TMsgDlgType::mtError,
                       u("Problemas ao Incluir o Cartão de Assinatura \rSequence zorda_pec.sq_pecuarista_assinatura não existe!"));
    f.btnIncluiCartao->click();
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_PEC.PECUARISTA_ASSINATURA WHERE DATA_VIGENCIA IS NULL")),
              QStringLiteral("1"))
        << "the card in force is not stamped";
    msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
    f.B_Sair->Click();
  });
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(PapelPecuarista, DocumentsChecksAndIntegratedOnesOnlyHidden) {
  pecuarista(42, 8631, "390.533.447-05");
  exec("INSERT INTO ZORDA_PEC.PECUARISTA_DOCUMENTOS (ID_PECUARISTA_DOCUMENTOS, ID_PECUARISTA, DESCRICAO, TIPO, RESULTADO,"
       " DATA_EMISSAO_CERTIDAO, ID_INTEGRACAO, EXCLUIDO) VALUES (900, 42, 'Certidão enviada', 1, 1, DATE '2026-05-02', 77, 0)");
  ScriptedMessages msgs;
  abre(8631);
  detalhe(msgs, [&](TF_Entidade2_Pecuarista& f) {
    EXPECT_EQ(f.Q_Documentos.recordCount(), 1);
    // A type 1 document: issue date, result, and no second live one on the same issue date.
    msgs.expectModal(QStringLiteral("TF_EntidadePecuaristaDocumentos"), [&](TForm& d) {
      auto& doc = static_cast<TF_EntidadePecuaristaDocumentos&>(d);
      EXPECT_EQ(doc.Caption(), QStringLiteral("Documentos Pecuarista"));
      auto& q = f.Q_Documentos;
      EXPECT_EQ(q.state(), DataSetState::Insert);
      q.fieldByName(QStringLiteral("DESCRICAO")).setValue(QStringLiteral("Certidão nova"));
      q.fieldByName(QStringLiteral("TIPO")).setValue(1);
      msgs.expectMessage(TMsgDlgType::mtInformation, u("Informe a Data de Emissão Certidão! "));
      EXPECT_THROW(doc.B_Grava->Click(), zorda::ui::EAbort);
      q.fieldByName(QStringLiteral("DATA_EMISSAO_CERTIDAO")).setValue(QDate(2026, 5, 2));
      msgs.expectMessage(TMsgDlgType::mtInformation, u("Informe o Resultado! "));
      EXPECT_THROW(doc.B_Grava->Click(), zorda::ui::EAbort);
      q.fieldByName(QStringLiteral("RESULTADO")).setValue(2);
      msgs.expectMessage(TMsgDlgType::mtInformation,
                         u("Não é possível inserir este documento, pois já existe outro documento com a mesma data de emissão "
                           "certidão! "));
      EXPECT_THROW(doc.B_Grava->Click(), zorda::ui::EAbort);
      q.fieldByName(QStringLiteral("DATA_EMISSAO_CERTIDAO")).setValue(QDate(2026, 6, 2));
      q.fieldByName(QStringLiteral("TIPO")).setValue(2);
      msgs.expectMessage(TMsgDlgType::mtInformation, u("Informe a Data de Validade! "));
      EXPECT_THROW(doc.B_Grava->Click(), zorda::ui::EAbort);
      q.fieldByName(QStringLiteral("DATA_VALIDADE")).setValue(QDate(2027, 6, 2));
      doc.B_Grava->Click();
    });
    f.btnIncluiDocumento->click();
    EXPECT_EQ(f.Q_Documentos.recordCount(), 2);
    // The integrated one: not changed, deleting only hides it.
    for (f.Q_Documentos.first(); !f.Q_Documentos.eof() &&
                                  f.Q_Documentos.fieldByName(QStringLiteral("ID_PECUARISTA_DOCUMENTOS")).asInteger() != 900;
         f.Q_Documentos.next()) {}
    ASSERT_EQ(f.Q_Documentos.fieldByName(QStringLiteral("ID_PECUARISTA_DOCUMENTOS")).asInteger(), 900);
    msgs.expectMessage(TMsgDlgType::mtInformation, QStringLiteral("Já foi integrado a NicePlanet"));
    f.btnAlteraDocumento->click();
    msgs.expectMessage(QStringLiteral("Deseja excluir registro?"), zorda::ui::mrYes);
    f.btnExcluiDocumento->click();
    EXPECT_EQ(scalar(QStringLiteral("SELECT EXCLUIDO FROM ZORDA_PEC.PECUARISTA_DOCUMENTOS WHERE ID_PECUARISTA_DOCUMENTOS = 900")),
              QStringLiteral("1"));
    EXPECT_EQ(f.Q_Documentos.recordCount(), 1);
    // The other is deleted.
    msgs.expectMessage(QStringLiteral("Deseja excluir registro?"), zorda::ui::mrYes);
    f.btnExcluiDocumento->click();
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_PEC.PECUARISTA_DOCUMENTOS")), QStringLiteral("1"));
    msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
    f.B_Sair->Click();
  });
  EXPECT_EQ(msgs.verify(), QString());
}

// The rancher row saved first lives in the master's open transaction; a failing document save or
// card inclusion undoes only its own work: the row is still there when the form saves and the
// master commits.
TEST_F(PapelPecuarista, AFailingDocumentOrCardKeepsTheRancherRowSavedFirst) {
  QTemporaryDir pasta;
  const QString cartao = pasta.filePath(QStringLiteral("cartao.pdf"));
  {
    QFile f(cartao);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("%PDF-1 cartao");
  }
  const QString conta = QStringLiteral("SELECT COUNT(*) FROM ZORDA_PEC.PECUARISTA WHERE ID_ENTIDADE = %1");
  ScriptedMessages msgs;
  // A document refused by its check.
  abre(8631);
  detalhe(msgs, [&](TF_Entidade2_Pecuarista& f) {
    ASSERT_EQ(f.Q_Pecuarista.state(), DataSetState::Insert);
    msgs.expectModal(QStringLiteral("TF_EntidadePecuaristaDocumentos"), [&](TForm& d) {
      auto& doc = static_cast<TF_EntidadePecuaristaDocumentos&>(d);
      EXPECT_TRUE(dm->Database1.inTransaction()) << "the row saved first is in the master's transaction";
      EXPECT_EQ(scalar(conta.arg(8631)), QStringLiteral("1"));
      f.Q_Documentos.fieldByName(QStringLiteral("DESCRICAO")).setValue(QStringLiteral("Licença"));
      f.Q_Documentos.fieldByName(QStringLiteral("TIPO")).setValue(2);
      msgs.expectMessage(TMsgDlgType::mtInformation, u("Informe a Data de Validade! "));
      EXPECT_THROW(doc.B_Grava->Click(), zorda::ui::EAbort);
      EXPECT_EQ(scalar(conta.arg(8631)), QStringLiteral("1")) << "the rancher row outlives the refused document";
      f.Q_Documentos.cancel();
      f.Q_Documentos.cancelUpdates();
    });
    f.btnIncluiDocumento->click();
    f.B_Grava->Click();
    EXPECT_EQ(f.ModalResult(), zorda::ui::mrOk);
  });
  EXPECT_EQ(committed(conta.arg(8631)), QStringLiteral("1"));
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_PEC.PECUARISTA_DOCUMENTOS")), QStringLiteral("0"));
  // A card whose inclusion fails.
  exec("DROP SEQUENCE ZORDA_PEC.SQ_PECUARISTA_ASSINATURA");
  F_Entidade2_Detalhe = nullptr;
  editor->Free();
  abre(8630);
  detalhe(msgs, [&](TF_Entidade2_Pecuarista& f) {
    ASSERT_EQ(f.Q_Pecuarista.state(), DataSetState::Insert);
    msgs.expectFile(QStringList{cartao});
    msgs.expectMessage(TMsgDlgType::mtError,
                       u("Problemas ao Incluir o Cartão de Assinatura \rSequence zorda_pec.sq_pecuarista_assinatura não existe!"));
    f.btnIncluiCartao->click();
    EXPECT_TRUE(dm->Database1.inTransaction());
    EXPECT_EQ(scalar(conta.arg(8630)), QStringLiteral("1")) << "the rancher row outlives the failed card";
    EXPECT_EQ(f.Q_CartaoAssinatura.recordCount(), 0);
    f.B_Grava->Click();
    EXPECT_EQ(f.ModalResult(), zorda::ui::mrOk);
  });
  EXPECT_EQ(committed(conta.arg(8630)), QStringLiteral("1"));
  EXPECT_EQ(committed(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.RELACIONAMENTO_ENTIDADE WHERE ID_ENTIDADE = 8630")),
            QStringLiteral("1"));
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(PapelPecuarista, LawsuitsLookupOffersUnlinkedOnesAndRefusesTheSameValidity) {
  pecuarista(43, 8631, "390.533.447-05");
  exec("INSERT INTO ZORDA_FIS.REINF_PROCESSO (ID_REINF_PROCESSO, CODIGO_EMPRESA, CODIGO_TIPO_PROCESSO, NUMERO_PROCESSO,"
       " INICIO_VALIDADE, FIM_VALIDADE) VALUES (1, 1, 2, '5001234-10.2024.4.01', DATE '2026-01-01', DATE '2026-12-31')");
  exec("INSERT INTO ZORDA_FIS.REINF_PROCESSO (ID_REINF_PROCESSO, CODIGO_EMPRESA, CODIGO_TIPO_PROCESSO, NUMERO_PROCESSO,"
       " INICIO_VALIDADE, FIM_VALIDADE) VALUES (2, 1, 2, '5009999-10.2024.4.01', DATE '2026-01-01', DATE '2026-12-31')");
  exec("INSERT INTO ZORDA_FIS.REINF_PROCESSO (ID_REINF_PROCESSO, CODIGO_EMPRESA, CODIGO_TIPO_PROCESSO, NUMERO_PROCESSO,"
       " INICIO_VALIDADE, FIM_VALIDADE) VALUES (3, 1, 1, '10880.123456/2025-11', DATE '2027-01-01', DATE '2027-12-31')");
  ScriptedMessages msgs;
  abre(8631);
  const auto escolhe = [&](int chave, int oferecidos) {
    msgs.expectModal(QStringLiteral("TF_PesquisaGlobal5"), [&, chave, oferecidos](TForm&) {
      auto& p = *zorda::framework::F_PesquisaGlobal5;
      EXPECT_EQ(p.Query.recordCount(), oferecidos);
      EXPECT_EQ(p.Query.field(0).displayLabel(), QStringLiteral("Chave Processo"));
      for (p.Query.first(); !p.Query.eof() && p.Query.field(0).asInteger() != chave; p.Query.next()) {}
      p.B_OK->Click();
    });
  };
  detalhe(msgs, [&](TF_Entidade2_Pecuarista& f) {
    escolhe(1, 3);
    f.btnIncluiProcesso->click();
    EXPECT_EQ(f.Q_Processos.recordCount(), 1);
    EXPECT_EQ(f.Q_Processos.fieldByName(QStringLiteral("TIPO")).asString(), QStringLiteral("Judicial"));
    escolhe(2, 2);
    msgs.expectMessage(TMsgDlgType::mtWarning, u("Operação Não Permitida. Já Existe Um Processo com a mesma Validade!"));
    f.btnIncluiProcesso->click();
    EXPECT_EQ(f.Q_Processos.recordCount(), 1) << "refused";
    escolhe(3, 2);
    f.btnIncluiProcesso->click();
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_PEC.PECUARISTA_PROCESSO_JUDICIAL WHERE ID_PECUARISTA = 43")),
              QStringLiteral("2"));
    msgs.expectMessage(QStringLiteral("Deseja excluir registro?"), zorda::ui::mrYes);
    f.btnExcluiProcesso->click();
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ZORDA_PEC.PECUARISTA_PROCESSO_JUDICIAL WHERE ID_PECUARISTA = 43")),
              QStringLiteral("1"));
    msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
    f.B_Sair->Click();
  });
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(PapelPecuarista, TheResultFileFromTheMonitoringServiceStub) {
  zorda::net::testing::StubHttpServer stub;
  stub.setAnswer(QStringLiteral("/retorno/certidao.pdf"), zorda::net::testing::StubAnswer::text(200, "%PDF-1.4 resultado", "application/pdf"));
  pecuarista(44, 8631, "390.533.447-05");
  const struct {
    QString endereco;
    const char* nome;
    const char* erro;  // null: opened
  } casos[] = {
      {stub.url(QStringLiteral("/retorno/certidao.pdf")).toString(), "../../certidao final.pdf", nullptr},
      {stub.url(QStringLiteral("/retorno/outro.pdf")).toString(), "outro.pdf",
       "Não foi possível baixar o arquivo de retorno: HTTP 404"},
      {QStringLiteral("file:///etc/passwd"), "passwd", "Endereço do arquivo de retorno inválido: file:///etc/passwd"},
  };
  int id = 910;
  for (const auto& c : casos)
    exec(QStringLiteral("INSERT INTO ZORDA_PEC.PECUARISTA_DOCUMENTOS (ID_PECUARISTA_DOCUMENTOS, ID_PECUARISTA, DESCRICAO, TIPO,"
                        " NOME_ARQUIVO, URL_RETORNO_NICEPLANET, ID_INTEGRACAO, EXCLUIDO) VALUES (%1, 44, 'Retorno', 3, '%2', '%3', 5, 0)")
             .arg(id++)
             .arg(u(c.nome), c.endereco));
  ScriptedMessages msgs;
  zorda::printing::RecordingLauncher launcher;
  abre(8631);
  detalhe(msgs, [&](TF_Entidade2_Pecuarista& f) {
    f.Q_Documentos.first();
    for (const auto& c : casos) {
      launcher.requests.clear();
      if (c.erro)
        msgs.expectMessage(TMsgDlgType::mtError, u(c.erro));
      f.grdDocumentos->setSelectedIndex(6);
      f.grdDocumentos->OnCellClick(f.grdDocumentos);
      if (c.erro) {
        EXPECT_TRUE(launcher.requests.isEmpty()) << c.nome;
      } else {
        ASSERT_EQ(launcher.requests.size(), 1);
        const QString aberto = launcher.requests.at(0).fileName;
        EXPECT_EQ(QFileInfo(aberto).fileName(), QStringLiteral("certidao final.pdf")) << "the base name only";
        EXPECT_EQ(QFileInfo(aberto).absolutePath() + u'/', QFileInfo(zorda::framework::PastaTemporariaPrivada()).absoluteFilePath());
        QFile lido(aberto);
        ASSERT_TRUE(lido.open(QIODevice::ReadOnly));
        EXPECT_EQ(lido.readAll(), QByteArray("%PDF-1.4 resultado"));
        EXPECT_FALSE(QFileInfo(aberto).isExecutable());
      }
      f.Q_Documentos.next();
    }
    EXPECT_EQ(stub.requestCount(), 2) << "the file address is never fetched";
    msgs.expectMessage(u("Deseja gravar os dados?"), zorda::ui::mrNo);
    f.B_Sair->Click();
  });
  EXPECT_EQ(msgs.verify(), QString());
}

TEST_F(PapelPecuarista, TheMastersDocumentChangeReachesTheRancherRowThatHeldTheOldOne) {
  pecuarista(45, 8631, "390.533.447-05");
  ScriptedMessages msgs;
  abre(8631);
  editor->qryEntidade.edit();
  campo("CPF_CNPJ").setValue(QStringLiteral("111.444.777-35"));
  exec("DELETE FROM ZORDA_VEN.ENTIDADE WHERE ID_ENTIDADE = 8632");
  ASSERT_TRUE(editor->AplicaEntidade());
  EXPECT_EQ(F_Entidade2_Pecuarista.get(), nullptr) << "released";
  EXPECT_EQ(scalar(QStringLiteral("SELECT CPF_CNPJ FROM ZORDA_PEC.PECUARISTA WHERE ID_PECUARISTA = 45")),
            QStringLiteral("111.444.777-35"));
  EXPECT_EQ(committed(QStringLiteral("SELECT CPF_CNPJ FROM ZORDA_PEC.PECUARISTA WHERE ID_PECUARISTA = 45")),
            QStringLiteral("390.533.447-05"))
      << "inside the master's transaction";
  EXPECT_EQ(numero(QStringLiteral("SELECT COUNT(*) FROM ZORDA_VEN.RELACIONAMENTO_ENTIDADE WHERE ID_ENTIDADE = 8631")), 1);
  if (dm->Database1.inTransaction())
    dm->Database1.rollback();
  // A rancher row holding another document keeps it.
  exec("UPDATE ZORDA_PEC.PECUARISTA SET CPF_CNPJ = '00.000.000/0001-91' WHERE ID_PECUARISTA = 45");
  F_Entidade2_Detalhe = nullptr;
  editor->Free();
  editor = nullptr;
  abre(8631);
  editor->qryEntidade.edit();
  campo("CPF_CNPJ").setValue(QStringLiteral("111.444.777-35"));
  ASSERT_TRUE(editor->AplicaEntidade());
  EXPECT_EQ(scalar(QStringLiteral("SELECT CPF_CNPJ FROM ZORDA_PEC.PECUARISTA WHERE ID_PECUARISTA = 45")),
            QStringLiteral("00.000.000/0001-91"));
  EXPECT_EQ(msgs.verify(), QString());
}

TEST(ArquivoRetorno, OnlyHttpAndHttpsAddressesWithAHost) {
  const struct {
    const char* endereco;
    bool aceito;
  } casos[] = {{"http://127.0.0.1:8080/r/a.pdf", true}, {"https://monitor.example/r?id=1", true},
               {"file:///etc/passwd", false},          {"ftp://host/a.pdf", false},
               {"../a.pdf", false},                    {"http:///a.pdf", false},
               {"http://user:senha@host/a.pdf", false}, {"", false}};
  for (const auto& c : casos)
    EXPECT_EQ(!EnderecoArquivoRetorno(QLatin1String(c.endereco)).isEmpty(), c.aceito) << c.endereco;
}

int main(int argc, char** argv) {
  QApplication qapp(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
