#pragma once
// The vehicle list on a fresh schema: the fleet's registries, owners (carriers, persons, employees)
// and vehicles built by small named builders; the list form shown as the entry export shows it.

#include "entities/U_VeiculoTransportadora.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/tests/librarytest.h"

#include <QStringList>

using namespace zorda::entities;
using namespace zorda::ui;

class VeiculoTest : public LibraryTest {
 protected:
  void SetUp() override {
    LibraryTest::SetUp();
    zorda::framework::F_PesquisaGlobal5 = zorda::ui::create<zorda::framework::TF_PesquisaGlobal5>(&app);
    exec("INSERT INTO ZORDA_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, RAMO_ATIVIDADE) VALUES (1, 'Empresa 1', 'FRIG')");
    exec("INSERT INTO ZORDA_VEN.PARAMETROS (CODIGO_EMPRESA, OBRIGATORIO_VEICULO_CTE) VALUES (1, 0)");
    exec("INSERT INTO ZORDA_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO) VALUES (1, 'Frota terceirizada')");
    exec("INSERT INTO ZORDA_FRO.GRUPO (CODIGO_GRUPO, DESCRICAO) VALUES (1, 'Cavalo mecânico')");
    exec("INSERT INTO ZORDA_FRO.DENOMINACAO (CODIGO_DENOMINACAO, DESCRICAO, TIPO_RODADO, TIPO_CARROCERIA) VALUES (1, 'Cavalo 6x2', '03', '00')");
    exec("INSERT INTO ZORDA_FRO.DENOMINACAO (CODIGO_DENOMINACAO, DESCRICAO) VALUES (2, 'Utilitário')");
    exec("INSERT INTO ZORDA_FRO.MARCA (CODIGO_MARCA, DESCRICAO) VALUES (1, 'Scania')");
    exec("INSERT INTO ZORDA_FRO.MODELO (CODIGO_MODELO, DESCRICAO) VALUES (1, 'R 450')");
    exec("INSERT INTO ZORDA_FRO.TIPO_FROTA (CODIGO_TIPO, DESCRICAO) VALUES (1, 'Carreta')");
    exec("INSERT INTO ZORDA_FRO.COR (CODIGO_COR, DESCRICAO) VALUES (1, 'Branca')");
    exec("INSERT INTO ZORDA_MAT.MATERIAL (CODIGO_MATERIAL, NOME, TIPO_PRODUTO) VALUES (1, 'Diesel S10', 'C')");
    // Owners: 1 a carrier, 2 a carrier whose entity is inactive, 3 a person who is no employee.
    proprietario(1, "Transportes Sul Ltda", "J", {QStringLiteral("ATIVA=1")});
    proprietario(2, "Transportes Norte Ltda", "J", {QStringLiteral("ATIVA=0")});
    proprietario(3, "Rogério Prado", "F", {QStringLiteral("FONE=NULL")});
  }
  void TearDown() override {
    if (form)
      form->Free();
    LibraryTest::TearDown();
  }

  void exec(const char* sql) { host.execute(QString::fromUtf8(sql)); }
  void exec(const QString& sql) { host.execute(sql); }

  // An owner with its entity (id 9000 + code, document "DOC<code>"); entity columns as "COLUMN=value".
  void proprietario(int codigo, const char* nome, const char* tipo, const QStringList& entidade = {}) {
    QString cols = QStringLiteral("ID_ENTIDADE, CODIGO_ENTIDADE, NOME, TIPO_ENTIDADE, CPF_CNPJ, DATA_NASCIMENTO, FONE");
    QString vals = QStringLiteral("%1, %1, '%2', '%3', 'DOC%4', DATE '1980-01-01', '(64) 3621-0000'")
                       .arg(9000 + codigo).arg(QString::fromUtf8(nome), QLatin1String(tipo)).arg(codigo);
    substitui(cols, vals, entidade);
    exec(QStringLiteral("INSERT INTO ZORDA_VEN.ENTIDADE (%1) VALUES (%2)").arg(cols, vals));
    exec(QStringLiteral("INSERT INTO ZORDA_FRO.PROPRIETARIO (CODIGO_PROPRIETARIO, DESCRICAO, CNPJ_CPF) VALUES (%1, '%2', 'DOC%1')")
             .arg(codigo).arg(QString::fromUtf8(nome)));
  }
  // The owner's entity as an employee; employee columns as "COLUMN=value".
  void funcionario(int proprietario, const QStringList& colunas = {}) {
    QString cols = QStringLiteral("CODIGO_FUNCIONARIO, NOME, ID_ENTIDADE, NOME_MAE, NUMERO_PIS, ATIVO");
    QString vals = QStringLiteral("%1, 'Funcionário %1', %2, 'Maria', '120.54781.33-2', 1").arg(proprietario).arg(9000 + proprietario);
    substitui(cols, vals, colunas);
    exec(QStringLiteral("INSERT INTO ZORDA_RH.FUNCIONARIO (%1) VALUES (%2)").arg(cols, vals));
  }
  // A complete hired vehicle of owner 1; other values as "COLUMN=value" SQL fragments.
  void veiculo(int codigo, const QString& placa, const QStringList& colunas = {}) {
    QString cols = QStringLiteral(
        "CODIGO_EQUIPAMENTO, CODIGO_OBJETO_CUSTO, CODIGO_GRUPO, CODIGO_DENOMINACAO, CODIGO_MARCA, CODIGO_MODELO,"
        " CODIGO_TIPO, CODIGO_COR, CODIGO_PROPRIETARIO, CODIGO_MATERIAL, NUMERO_PATRIMONIO, CAPACIDADE_M3, NUMERO_PLACA,"
        " ANO_MODELO, RENAVAM, NUMERO_CHASSIS, RNTRC, CIDADE_PLACA, UF_PLACA, TARA_KG, CAPACIDADE_CARGA, ATIVO_INATIVO");
    QString vals = QStringLiteral("%1, 1, 1, 1, 1, 1, 1, 1, 1, 1, '%1', 80, '%2', '2021/2022', '01234567890', 'CH%1',"
                                  " '045781236', 'Rio Verde', 'GO', 9350.5, 27000, 'A'")
                       .arg(codigo).arg(placa);
    substitui(cols, vals, colunas);
    exec(QStringLiteral("INSERT INTO ZORDA_FRO.EQUIPAMENTO (%1) VALUES (%2)").arg(cols, vals));
  }

  // The list as the entry export opens it.
  TF_VeiculoTransportadora* abre() {
    form = zorda::ui::create<TF_VeiculoTransportadora>(&app);
    form->Show();
    return form;
  }
  // CODIGO_EQUIPAMENTO of the listed rows.
  QStringList codigos() {
    QStringList out;
    auto* q = form->MainTable;
    for (q->first(); !q->eof(); q->next()) out << q->fieldByName(QStringLiteral("CODIGO_EQUIPAMENTO")).asString();
    q->first();
    return out;
  }

  TF_VeiculoTransportadora* form = nullptr;

 private:
  // "COLUMN=value" replaces the column's value or adds the column.
  static void substitui(QString& cols, QString& vals, const QStringList& colunas) {
    QStringList c = cols.split(QStringLiteral(", ")), v;
    // Values are split on the top-level commas only (no commas inside the defaults' texts).
    v = vals.split(QStringLiteral(", "));
    for (const QString& par : colunas) {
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
