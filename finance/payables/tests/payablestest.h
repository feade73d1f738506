#pragma once
// Payables on a fresh schema: two companies in national currency, the species the database user may
// use (TIT and DUP, not NF), suppliers (active, inactive, of an inactive entity), the user's employee
// row and small builders of titles and approval rows. The server's clock is pinned to today.

#include "finance/payables/NotaEntradaEmUso.h"
#include "finance/payables/U_Titulo_Pagar.h"
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "framework/tests/librarytest.h"
#include "platform/ui/scripted.h"

#include <QDate>
#include <QList>

using namespace zorda::finance::payables;
using namespace zorda::ui;

// An inbound-invoice header editor installed over a fixture invoice.
class NotaFixa : public NotaEntradaEmUso {
 public:
  explicit NotaFixa(zorda::data::Connection* db) : nota_(db) {
    nota_.sql().setText(QStringLiteral(
        "SELECT 9001 SEQUENCIAL_NOTA_ENTRADA, 2 CODIGO_EMPRESA, 10 CODIGO_FORNECEDOR, CAST(NULL AS NUMBER) CODIGO_CLIENTE,"
        " 1234.5 VALOR_TOTAL, 4567 NOTA_ENTRADA, CAST(NULL AS NUMBER) SEQUENCIAL_CATEGORIA_ENTRADA, 'TIT' ESPECIE FROM DUAL"));
    nota_.open();
  }
  zorda::data::DataSet& nota() override { return nota_; }
  QString flag() const override { return QStringLiteral("Adiciona"); }
  QString insereDataVencimentoTitulo() const override { return QString(); }

 private:
  zorda::data::Query nota_;
};

class PayablesTest : public LibraryTest {
 protected:
  void SetUp() override {
    LibraryTest::SetUp();
    zorda::data::ConnectionRegistry::instance().engineDatabase(path)->clock().pin(
        ora::makeDateTime(hoje.year(), hoje.month(), hoje.day(), 10, 0, 0));
    exec("INSERT INTO ZORDA.CONFIG_ZORDA (ATIVA_LOG_AUDITORIA, CODIGO_PAIS_EMPRESA, MOEDA_NACIONAL, APROVACAO_PAGAMENTO)"
         " VALUES (1, 55, 1, 0)");
    exec("INSERT INTO ZORDA_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA, MASCARA) VALUES (1, 'Real', 'R$', ',0.00')");
    exec("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CODIGO_INDICE) VALUES (1, 'Frigorifico Um', 1)");
    exec("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CODIGO_INDICE) VALUES (2, 'Filial Dois', 1)");
    exec("INSERT INTO ZORDA_FIN.PARAMETROS (CODIGO_EMPRESA, ALTERA_TITULO_PAGAR) VALUES (1, 0)");
    exec("INSERT INTO ZORDA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO) VALUES (1, 'TIT', 'Titulo')");
    exec("INSERT INTO ZORDA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO) VALUES (2, 'DUP', 'Duplicata')");
    exec("INSERT INTO ZORDA_FIN.ESPECIE_TITULO (SEQUENCIAL_ESPECIE_TITULO, CODIGO_ESPECIE, DESCRICAO) VALUES (3, 'NF', 'Nota')");
    exec("INSERT INTO ZORDA_FIN.ESPECIE_TITULO_USUARIO (SEQUENCIAL_ESPECIE_TITULO, USUARIO) VALUES (1, USER)");
    exec("INSERT INTO ZORDA_FIN.ESPECIE_TITULO_USUARIO (SEQUENCIAL_ESPECIE_TITULO, USUARIO) VALUES (2, USER)");
    exec("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (50, 10, 'Fornecedor Ativo', 1)");
    exec("INSERT INTO ZORDA_VEN.ENTIDADE (ID_ENTIDADE, CODIGO_ENTIDADE, NOME, ATIVA) VALUES (51, 12, 'Entidade Inativa', 0)");
    exec("INSERT INTO ZORDA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, SITUACAO, ID_ENTIDADE) VALUES (10, 'Fornecedor Ativo', 'A', 50)");
    exec("INSERT INTO ZORDA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, SITUACAO) VALUES (11, 'Fornecedor Inativo', 'I')");
    exec("INSERT INTO ZORDA_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL, SITUACAO, ID_ENTIDADE) VALUES (12, 'Entidade Inativa', 'A', 51)");
    funcionario({QStringLiteral("VISUALIZAR_TITULO_PAGAR=1")});
  }
  void TearDown() override {
    if (lista) {
      F_Titulo_Pagar = nullptr;
      lista->Free();
    }
    zorda::data::ConnectionRegistry::instance().engineDatabase(path)->clock().unpin();
    LibraryTest::TearDown();
  }

  void exec(const char* sql) { host.execute(QString::fromUtf8(sql)); }
  void exec(const QString& sql) { host.execute(sql); }
  // The database user's employee row; columns as "COLUMN=value" fragments. None at all with {"-"}.
  void funcionario(const QStringList& colunas = {}) {
    exec("DELETE FROM ZORDA_RH.FUNCIONARIO");
    if (colunas == QStringList{QStringLiteral("-")})
      return;
    QString cols = QStringLiteral("CODIGO_FUNCIONARIO, NOME, USERNAME"), vals = QStringLiteral("1, 'Usuario', USER");
    for (const QString& c : colunas) {
      const int eq = int(c.indexOf(u'='));
      cols += QStringLiteral(", ") + c.left(eq);
      vals += QStringLiteral(", ") + c.mid(eq + 1);
    }
    exec(QStringLiteral("INSERT INTO ZORDA_RH.FUNCIONARIO (%1) VALUES (%2)").arg(cols, vals));
  }
  // A payable title of company 1, supplier 10, species DUP, open and due in ten days; extra or replaced
  // columns as "COLUMN=value" fragments.
  void titulo(int seq, const QStringList& colunas = {}) {
    QStringList cols = QStringLiteral("SEQUENCIAL_TITULO_PAGAR CODIGO_EMPRESA CODIGO_EMPRESA_LOCAL SEQUENCIAL_ESPECIE_TITULO NUMERO_TITULO"
                                      " CODIGO_FORNECEDOR DATA_EMISSAO DATA_VENCIMENTO DATA_VENCIMENTO_ORIGINAL VALOR ORIGEM CODIGO_INDICE"
                                      " USUARIO_CRIACAO SITUACAO_APROVACAO MODALIDADE_PAGAMENTO")
                           .split(u' ');
    QStringList vals = QStringLiteral("%1|1|1|2|'T%1'|10|TRUNC(SYSDATE) - 10|TRUNC(SYSDATE) + 10|TRUNC(SYSDATE) + 10|100|'D'|1|USER|'N'|'00'")
                           .arg(seq)
                           .split(u'|');
    for (const QString& x : colunas) {
      const int eq = int(x.indexOf(u'='));
      const int i = int(cols.indexOf(x.left(eq)));
      if (i >= 0) {
        vals[i] = x.mid(eq + 1);
      } else {
        cols << x.left(eq);
        vals << x.mid(eq + 1);
      }
    }
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_PAGAR (%1) VALUES (%2)").arg(cols.join(u','), vals.join(u',')));
  }
  void aprovacao(int seq, const char* tipo) {
    exec(QStringLiteral("INSERT INTO ZORDA_FIN.TITULO_PAGAR_APROVACAO (SEQUENCIAL_TITULO_PAGAR, TIPO, USUARIO, DATA)"
                        " VALUES (%1, '%2', 'APROVADOR', SYSDATE)")
             .arg(seq)
             .arg(QLatin1String(tipo)));
  }

  // The list created unseen, as its callers create it.
  TF_Titulo_Pagar* criaLista() {
    lista = zorda::ui::create<TF_Titulo_Pagar>(&app);
    F_Titulo_Pagar = lista;
    lista->Q_Empresa.open();
    return lista;
  }
  // Opens the title query as a caller does; the situations "" are left unset.
  void abre(double empresa, double chave, const QString& aberto = QStringLiteral("S"), const QString& liquidado = QStringLiteral("S"),
            const QString& vencido = QStringLiteral("S"), int retornoPagfor = 0) {
    zorda::data::Query& q = lista->Q_TituloPagar;
    q.close();
    q.paramByName(QStringLiteral("EMPRESA")).setValue(empresa);
    q.paramByName(QStringLiteral("CHAVE")).setValue(chave);
    q.paramByName(QStringLiteral("USUARIO")).setValue(QStringLiteral("ZORDA"));
    if (!aberto.isEmpty()) {
      q.paramByName(QStringLiteral("ABERTO")).setValue(aberto);
      q.paramByName(QStringLiteral("LIQUIDADO")).setValue(liquidado);
      q.paramByName(QStringLiteral("VENCIDO")).setValue(vencido);
    }
    q.paramByName(QStringLiteral("RETORNO_PAGFOR")).setValue(retornoPagfor);
    q.open();
  }
  // The keys listed, in order.
  QList<int> chaves() {
    QList<int> out;
    zorda::data::Query& q = lista->Q_TituloPagar;
    for (q.first(); !q.eof(); q.next())
      out << q.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asInteger();
    std::sort(out.begin(), out.end());
    return out;
  }
  // A new title on the list's query with what the editor's field handlers would have filled.
  zorda::data::Query& novoTitulo() {
    zorda::data::Query& q = lista->Q_TituloPagar;
    q.insert();
    q.fieldByName(QStringLiteral("NUMERO_TITULO")).setValue(QStringLiteral("NF-77"));
    q.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).setValue(10);
    q.fieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR")).setValue(QStringLiteral("Fornecedor Ativo"));
    q.fieldByName(QStringLiteral("VALOR")).setValue(250.0);
    q.fieldByName(QStringLiteral("DATA_VENCIMENTO")).setValue(QDateTime(hoje.addDays(30), QTime(0, 0)));
    q.fieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).setValue(QDateTime(hoje.addDays(30), QTime(0, 0)));
    return q;
  }

  const QDate hoje = QDate::currentDate();
  TF_Titulo_Pagar* lista = nullptr;
};
