#pragma once
// The billing screen on a fresh schema: the test's own companies, loads, orders and invoices, the
// server's clock pinned to a Monday.

#include "billing/screen/U_Faturamento.h"
#include "framework/tests/librarytest.h"

#include <QAbstractButton>
#include <QDate>
#include <QTest>

using namespace zorda::billing;
using namespace zorda::ui;

// A click as the user gives it: the button must be on the shown screen and enabled, and the mouse
// presses it there.
inline void pressiona(QAbstractButton* b) {
  ASSERT_TRUE(b->isVisible()) << b->text().toStdString() << " is not on the screen";
  ASSERT_TRUE(b->isEnabled()) << b->text().toStdString() << " is disabled";
  QTest::mouseClick(b, Qt::LeftButton);
}

class BillingTest : public LibraryTest {
 protected:
  void SetUp() override {
    LibraryTest::SetUp();
    pinClock(QDateTime(hoje, QTime(10, 0)));
    empresa(1, QStringLiteral("FRIG"));
    empresa(2, QStringLiteral("SOAP"));
    empresa(3, QStringLiteral("AGRI"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO) VALUES (1, 'Venda')"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.CATEGORIA_PEDIDO (SEQUENCIAL_CATEGORIA_PEDIDO, DESCRICAO,"
                        " GERA_DOC_SEM_VALIDADE_FISCAL) VALUES (2, 'Sem validade fiscal', 1)"));
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.CLIENTE (CODIGO_CLIENTE, NOME) VALUES (1, 'Cliente Um')"));
  }
  void TearDown() override {
    if (form)
      form->Free();
    zorda::data::ConnectionRegistry::instance().engineDatabase(path)->clock().unpin();
    LibraryTest::TearDown();
  }

  void pinClock(const QDateTime& t) {
    zorda::data::ConnectionRegistry::instance().engineDatabase(path)->clock().pin(
        ora::makeDateTime(t.date().year(), t.date().month(), t.date().day(), t.time().hour(), t.time().minute(), 0));
  }
  void exec(const QString& sql, const QVariantHash& binds = {}) { host.execute(sql, binds); }
  void empresa(int codigo, const QString& ramo, int controleDia = 0) {
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE) VALUES (:c, :n, :r)"),
         {{QStringLiteral("c"), codigo}, {QStringLiteral("n"), QStringLiteral("Empresa %1").arg(codigo)}, {QStringLiteral("r"), ramo}});
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PARAMETROS (CODIGO_EMPRESA, ATIVAR_CONTROLE_DT_FATURAMENTO) VALUES (:c, :d)"),
         {{QStringLiteral("c"), codigo}, {QStringLiteral("d"), controleDia}});
  }
  // A company's billing day in the given situation, opened by MARIA at 06:30:15.
  void dia(const QDate& d, const QString& situacao, int emp = 1) {
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.CONTROLE_DATA_FATURAMENTO (ID_CONTROLE_DATA_FATURAMENTO, CODIGO_EMPRESA,"
                        " DATA_FATURAMENTO, USUARIO_ABERTURA, DATA_ABERTURA, SITUACAO) VALUES"
                        " (ZORDA_FIS.SEQ_CONTROLE_DATA_FATURAMENTO.NEXTVAL, :e, TO_DATE(:d, 'DD/MM/YYYY'), 'MARIA',"
                        " TO_DATE(:d || ' 06:30:15', 'DD/MM/YYYY HH24:MI:SS'), :s)"),
         {{QStringLiteral("e"), emp}, {QStringLiteral("d"), d.toString(QStringLiteral("dd/MM/yyyy"))}, {QStringLiteral("s"), situacao}});
  }
  // An open load (situation 'A') of the given day; extra columns as "COLUMN=value" SQL fragments.
  void romaneio(int seq, int emp, const QDate& dia, const QStringList& colunas = {}) {
    QString cols = QStringLiteral("SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA");
    QString vals = QStringLiteral("%1, %2, TO_DATE('%3 08:00', 'DD/MM/YYYY HH24:MI')").arg(seq).arg(emp).arg(dia.toString(QStringLiteral("dd/MM/yyyy")));
    if (!colunas.join(u',').contains(QStringLiteral("SITUACAO="))) {
      cols += QStringLiteral(", SITUACAO");
      vals += QStringLiteral(", 'A'");
    }
    for (const QString& c : colunas) {
      const int eq = int(c.indexOf(u'='));
      cols += QStringLiteral(", ") + c.left(eq);
      vals += QStringLiteral(", ") + c.mid(eq + 1);
    }
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ROMANEIO (%1) VALUES (%2)").arg(cols, vals));
  }
  // An order of a load with one item (still to bill when faturar > 0).
  void pedido(int seq, int rom, const QString& situacao, double faturar = 10, int categoria = 1) {
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.PEDIDO (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, CODIGO_CLIENTE,"
                        " SEQUENCIAL_ROMANEIO, SITUACAO, SEQUENCIAL_CATEGORIA_PEDIDO) VALUES (:s, :s, 1, 1, :r, :x, :c)"),
         {{QStringLiteral("s"), seq}, {QStringLiteral("r"), rom}, {QStringLiteral("x"), situacao}, {QStringLiteral("c"), categoria}});
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, QUANTIDADE_FATURAR)"
                        " VALUES (:s, :s, :q)"),
         {{QStringLiteral("s"), seq}, {QStringLiteral("q"), faturar}});
  }
  // An outgoing invoice of the billing run with its NF-e.
  void nota(int seq, int ped, int rom, const QString& situacao, const QString& nfe = QStringLiteral("A"), int forma = 1,
            int emp = 1, const QDate& saida = QDate()) {
    const QDate dia = saida.isValid() ? saida : hoje;
    exec(QStringLiteral("INSERT INTO ZORDA_NFE.NOTA_FISCAL (ID_NOTA_FISCAL, CODIGO_EMPRESA, SITUACAO, FORMA_EMISSAO)"
                        " VALUES (:s, :e, :n, :f)"),
         {{QStringLiteral("s"), seq}, {QStringLiteral("e"), emp}, {QStringLiteral("n"), nfe}, {QStringLiteral("f"), forma}});
    exec(QStringLiteral("INSERT INTO ZORDA_MAT.NOTA_SAIDA (SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO,"
                        " CODIGO_EMPRESA, SITUACAO, ORIGEM, ID_NOTA_FISCAL, DATA_SAIDA)"
                        " VALUES (:s, :p, :r, :e, :x, 'A', :s, TO_DATE(:d, 'DD/MM/YYYY'))"),
         {{QStringLiteral("s"), seq}, {QStringLiteral("p"), ped}, {QStringLiteral("r"), rom}, {QStringLiteral("e"), emp},
          {QStringLiteral("x"), situacao}, {QStringLiteral("d"), dia.toString(QStringLiteral("dd/MM/yyyy"))}});
  }

  // The screen, shown with all four situation boxes as given.
  TF_Faturamento* abre() {
    form = zorda::ui::create<TF_Faturamento>(&app);
    form->Show();
    return form;
  }
  void situacoes(bool p, bool a, bool f, bool i) {
    form->cbPendentes->setChecked(p);
    form->cbAptosFaturar->setChecked(a);
    form->cbFaturados->setChecked(f);
    form->cbAutorizados->setChecked(i);
    form->b_executaClick(form);
  }
  // The user picks an entry of a list (the same one again included): the list's close-up.
  void escolhe(TComboBox* lista, const QString& texto) {
    lista->setText(texto);
    Q_EMIT lista->activated(lista->currentIndex());
  }
  // "load:TIPO" of every listed row, in the list's order.
  QStringList linhas() {
    QStringList out;
    auto& q = form->Q_Romaneio;
    const int rec = q.recNo();
    for (q.first(); !q.eof(); q.next())
      out << q.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asString() + u':' +
                 q.fieldByName(QStringLiteral("TIPO_ROMANEIO")).asString();
    if (rec > 0)
      q.setRecNo(rec);
    return out;
  }

  const QDate hoje{2024, 3, 4};  // a Monday
  TF_Faturamento* form = nullptr;
};

// The billing screen as the load editor reaches it, loads ticked by hand; and the editor's own rows
// (`romaneioDoEditor`): Brazil as the companies' country, the carrier 7 "Rodovia Sul" (entity 70) and its
// open load 100 (freight modality `modalidade`) with the expedited order 101.
class EditorRomaneioTest : public BillingTest {
 protected:
  void romaneioDoEditor(int modalidade) {
    exec(QStringLiteral("INSERT INTO ZORDA_FIS.PAIS (ID_PAIS, CODIGO_PAIS, DESCRICAO) VALUES (1, '55', 'Brasil')"));
    exec(QStringLiteral("UPDATE ZORDA_FIS.EMPRESA SET ID_PAIS = 1"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, NOME, ATIVA, TIPO_ENTIDADE) VALUES (70, 'Transp', 1, 'J')"));
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL, CGC, ID_ENTIDADE,"
                        " GERAR_CONHECIMENTO_TRANSPORTE) VALUES (7, 'Rodovia Sul', '22.222.222/0001-91', 70, 0)"));
    romaneio(100, 1, hoje, {QStringLiteral("CODIGO_MODALIDADE_FRETE=%1").arg(modalidade), QStringLiteral("SEQUENCIAL_TRANSPORTADORA=7"),
                            QStringLiteral("UF_PLACA='SP'")});
    pedido(101, 100, QStringLiteral("A"));
    exec(QStringLiteral("UPDATE ZORDA_VEN.PEDIDO SET EXPEDIDO = 1"));
  }
  void TearDown() override {
    F_Faturamento = nullptr;
    BillingTest::TearDown();
  }
  // The billing screen listing every situation.
  void lista() {
    abre();
    F_Faturamento = form;
    situacoes(true, true, true, true);
  }
  // Ticks the loads on the list.
  template <class... Loads>
  void marca(Loads... loads) {
    auto* g = form->cxGrid1DBTableView1;
    for (int load : {loads...})
      for (int row = 0; row < g->rowCount(); ++row)
        if (g->rowValue(row, QStringLiteral("SEQUENCIAL_ROMANEIO")).toInt() == load)
          g->toggleCheck(row, 0);
  }
};

// The billing screen on the demo plant, as a user of the demo meets it.
class BillingDemoTest : public LibraryTest {
 protected:
  bool demoData() const override { return true; }
  void TearDown() override {
    if (form)
      form->Free();
    LibraryTest::TearDown();
  }
  // The screen listing loads of every situation, of `empresa` when given (else the user's company),
  // with `load` ticked.
  void listaEMarca(int load, int empresa = 0) {
    form = zorda::ui::create<TF_Faturamento>(&app);
    form->Show();
    if (empresa != 0) {
      form->setCodigoEmpresaLista(empresa);
      form->combo_empresasCloseUp(form);
    }
    form->cbPendentes->setChecked(true);
    form->cbAptosFaturar->setChecked(true);
    form->cbFaturados->setChecked(true);
    form->cbAutorizados->setChecked(true);
    form->b_executaClick(form);
    auto* grid = form->cxGrid1DBTableView1;
    for (int row = 0; row < grid->rowCount(); ++row)
      if (grid->rowValue(row, QStringLiteral("SEQUENCIAL_ROMANEIO")).toInt() == load)
        grid->toggleCheck(row, 0);
  }

  TF_Faturamento* form = nullptr;
};
