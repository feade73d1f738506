#include "purchasing/inbound/ValidaTributacaoItemEntrada.h"

#include "framework/U_ZORDA.h"
#include "purchasing/inbound/ConsultaNota.h"
#include "platform/ui/stylesheet.h"
#include "platform/ui/messages.h"

namespace zorda::purchasing::inbound {

using namespace zorda::framework;
using consulta::abre;
using namespace zorda::ui;

namespace {

const QString kLiberado = QStringLiteral("background-color: rgb(255, 255, 174); color: black;");
const QString kNaoLiberado = QStringLiteral("background-color: palette(button); color: rgb(128, 128, 128);");
const QString kMenu = QStringLiteral("background-color: #f0f0f0");
const QString kJanela = QStringLiteral("background-color: white");

bool erro(const QString& texto) {
  MessageDlg(texto, TMsgDlgType::mtError, TMsgDlgBtn::mbOK);
  return false;
}

double valorDe(const TDBEdit* e) {
  const zorda::data::Field* f = e ? e->Field() : nullptr;
  return f && !f->isNull() ? f->asFloat() : 0;
}

void zera(TDBEdit* e) {
  if (zorda::data::Field* f = e ? e->Field() : nullptr)
    if (f->isNull() || f->asFloat() != 0)
      f->setAsFloat(0);
}

// A rate edit usable (window colour) or not (menu colour).
void habilita(TDBEdit* e, bool sim) {
  if (!e)
    return;
  e->setEnabled(sim);
  zorda::ui::setStyleSheetIfChanged(e, sim ? kJanela : kMenu);
}

// A value edit typed by hand (released look) or shown read-only.
void libera(TDBEdit* valor, bool sim) {
  if (!valor)
    return;
  valor->setReadOnly(!sim);
  zorda::ui::setStyleSheetIfChanged(valor, sim ? kLiberado : kNaoLiberado);
}

void caixa(TDBCheckBox* c, bool habilitada) {
  c->setEnabled(habilitada);
  if (!habilitada && c->isChecked())
    c->setChecked(false);
}

double numero(const zorda::data::Query& q, const char* c) {
  const zorda::data::Field* f = q.findField(QLatin1String(c));
  return f && !f->isNull() ? f->asFloat() : 0;
}

}  // namespace

bool HabilitaValorLiberado(TDBEdit* valor, TDBCheckBox* liberado) {
  if (liberado)
    libera(valor, liberado->isChecked());
  return true;
}

bool HabilitaValorLiberadoBaseAliquota(TDBEdit* base, TDBEdit* aliquota, TDBEdit* valor, TDBCheckBox* liberado) {
  if (!liberado)
    return true;
  const bool pronto = valorDe(base) > 0 && valorDe(aliquota) > 0;
  caixa(liberado, pronto);
  libera(valor, pronto && liberado->isChecked());
  return true;
}

bool ValidaSituacaoTributariaIcms(const QString& situacao, bool validacao, TDBEdit* aliquota, double transferenciaIcms, TDBEdit* valor,
                                  TDBCheckBox* liberado, const QString& categoria, double regimeEspecial) {
  // 1.
  bool numerica = false;
  const double cat = categoria.trimmed().toDouble(&numerica);
  auto c = abre("SELECT NVL(RESSARCIMENTO_ST, 0) FROM ZORDA_MAT.CATEGORIA_NOTA_ENTRADA WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA",
                {{"CATEGORIA", numerica ? cat : 0.0}});
  const double ressarcimento = c->isEmpty() ? 0 : c->field(0).asFloat();
  // 2.
  auto s = abre("SELECT CODIGO_TIPO_TRIBUTACAO, NVL(DIFERIMENTO, 0) DIFERIMENTO FROM ZORDA_FIS.SITUACAO_TRIBUTARIA"
                " WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO",
                {{"CODIGO", situacao}});
  if (s->isEmpty())
    return erro(QStringLiteral("Código Situação Tributária de ICMS não cadastrado. Por Favor verifique!"));
  const bool tributada = numero(*s, "CODIGO_TIPO_TRIBUTACAO") == 1;
  // 3.
  if (validacao && ressarcimento == 0 && tributada) {
    if (valorDe(aliquota) <= 0)
      erro(QStringLiteral("A alíquota de ICMS deve ser maior que zero. Por favor verifique!"));
    else if (valorDe(valor) <= 0 && numero(*s, "DIFERIMENTO") == 0)
      erro(QStringLiteral("O valor de ICMS deve ser maior que zero. Por favor verifique!"));
  }
  // 4.
  const bool flag = transferenciaIcms == 1 || regimeEspecial == 1;
  const bool cst090 = situacao == QLatin1String("090");
  if (!tributada && ((!validacao && transferenciaIcms == 0 && regimeEspecial == 0) || (flag && !cst090))) {
    habilita(aliquota, false);
    zera(aliquota);
    zera(valor);
  } else {
    habilita(aliquota, true);
  }
  // 5.
  if (liberado) {
    const bool usavel = tributada || (flag && cst090);
    caixa(liberado, usavel);
    if (valor) {
      zorda::ui::setStyleSheetIfChanged(valor, liberado->isChecked() && usavel ? kLiberado : kNaoLiberado);
      valor->setReadOnly(!liberado->isChecked() && flag && cst090);
    }
  }
  return true;
}

bool ValidaSituacaoTributariaIpi(const QString& situacao, bool validacao, TDBEdit* aliquota, TDBEdit* valor, TDBCheckBox* liberado) {
  // 1.
  auto s = abre("SELECT CODIGO_TIPO_TRIBUTACAO, OPERACAO, NVL(TRIBUTADO_ALIQUOTA_ZERO, 0) TRIBUTADO_ALIQUOTA_ZERO"
                " FROM ZORDA_FIS.SITUACAO_TRIBUTARIA_IPI WHERE CODIGO_SITUACAO_IPI = :CODIGO",
                {{"CODIGO", situacao}});
  if (s->isEmpty())
    return erro(QStringLiteral("Código Situação Tributária de IPI não cadastrado. Por Favor verifique!"));
  if (s->fieldByName(QStringLiteral("OPERACAO")).asString() != QLatin1String("E"))
    return erro(QStringLiteral("Código Situação Tributária de IPI informado não é de operações de entrada. Por Favor verifique!"));
  const bool tributada = numero(*s, "CODIGO_TIPO_TRIBUTACAO") == 1;
  const bool aliquotaZero = numero(*s, "TRIBUTADO_ALIQUOTA_ZERO") == 1;
  // 2.
  if (validacao && tributada && !aliquotaZero) {
    if (valorDe(aliquota) <= 0)
      return erro(QStringLiteral("A alíquota de IPI deve ser maior que zero. Por favor verifique!"));
    if (valorDe(valor) <= 0)
      return erro(QStringLiteral("O valor de IPI deve ser maior que zero. Por favor verifique!"));
  }
  // 3.
  if ((tributada && !aliquotaZero) || validacao) {
    habilita(aliquota, true);
  } else {
    habilita(aliquota, false);
    zera(aliquota);
    zera(valor);
  }
  // 4.
  if (liberado) {
    caixa(liberado, tributada);
    libera(valor, liberado->isChecked() && tributada);
  }
  return true;
}

bool ValidaSituacaoTributariaPisCofins(const QString& situacao, bool validacao, TDBEdit* aliquotaPis, TDBEdit* valorPis,
                                       TDBEdit* aliquotaCofins, TDBEdit* valorCofins, TDBCheckBox* liberadoPis,
                                       TDBCheckBox* liberadoCofins) {
  // 1.
  auto s = abre("SELECT CODIGO_TIPO_TRIBUTACAO, OPERACAO, NVL(TRIBUTADO_ALIQUOTA_ZERO, 0) TRIBUTADO_ALIQUOTA_ZERO"
                " FROM ZORDA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS WHERE CODIGO_SITUACAO_PIS_COFINS = :CODIGO",
                {{"CODIGO", situacao}});
  if (s->isEmpty())
    return erro(QStringLiteral("Código Situação Tributária de PIS/Cofins não cadastrado. Por Favor verifique!"));
  const double tipo = numero(*s, "CODIGO_TIPO_TRIBUTACAO");
  const bool aliquotaZero = numero(*s, "TRIBUTADO_ALIQUOTA_ZERO") == 1;
  const bool comAliquota = tipo == 1 || tipo == 3;
  // 4. The boxes follow the type, also for a code that is no entry one.
  const auto caixas = [&] {
    for (auto [c, v] : {std::pair{liberadoPis, valorPis}, std::pair{liberadoCofins, valorCofins}}) {
      if (!c)
        continue;
      caixa(c, comAliquota);
      libera(v, c->isChecked() && comAliquota);
    }
  };
  if (s->fieldByName(QStringLiteral("OPERACAO")).asString() != QLatin1String("E")) {
    erro(QStringLiteral("Código Situação Tributária de PIS/Cofins informado não é de operações de entrada. Por Favor verifique!"));
    caixas();
    return false;
  }
  bool resultado = true;
  // 2.
  if (validacao && tipo == 1 && !aliquotaZero) {
    if (valorDe(aliquotaPis) <= 0 || valorDe(aliquotaCofins) <= 0)
      resultado = erro(QStringLiteral("A alíquota de PIS/Cofins deve ser maior que zero. Por favor verifique!"));
    else if (valorDe(valorPis) <= 0 || valorDe(valorCofins) <= 0)
      resultado = erro(QStringLiteral("O valor de PIS/Cofins deve ser maior que zero. Por favor verifique!"));
  }
  // 3.
  if (resultado) {
    if (tipo == 2 || aliquotaZero) {
      for (TDBEdit* e : {aliquotaPis, valorPis, aliquotaCofins, valorCofins}) {
        habilita(e, false);
        zera(e);
      }
    } else if (comAliquota) {
      for (TDBEdit* e : {aliquotaPis, valorPis, aliquotaCofins, valorCofins})
        habilita(e, true);
    } else {
      resultado = false;
    }
  }
  caixas();
  return resultado;
}

bool ValidaCfopEntrada(double cfop) {
  auto q = abre("SELECT OPERACAO FROM ZORDA_MAT.NATUREZA_OPERACAO WHERE CODIGO_NATUREZA_OPERACAO = :CFOP", {{"CFOP", cfop}});
  if (q->isEmpty())
    return erro(QStringLiteral("É necessário informar um CFOP válido! Por favor verifique!"));
  if (q->field(0).asString() != QLatin1String("E"))
    return erro(QStringLiteral("O CFOP informado não é de Entrada! Por favor, verifique! "));
  return true;
}

namespace {

bool creditoPermitido(const char* texto, const QString& mensagem, zorda::data::Field* descricao, double cfop, const QString& codigo) {
  const QString c = codigo.trimmed().isEmpty() ? QStringLiteral("0") : codigo.trimmed();
  auto q = abre(texto, {{"CFOP", cfop}, {"CODIGO", c}});
  if (!q->isEmpty()) {
    if (descricao)
      descricao->setValue(q->fieldByName(QStringLiteral("Descrição")).value());
    return true;
  }
  if (descricao)
    descricao->setAsString(QString());
  return erro(mensagem + QString::number(qint64(cfop)) + QStringLiteral("! "));
}

}  // namespace

bool ValidaTipoCreditoPisCofinsCfop(zorda::data::Field* descricao, double cfop, const QString& tipoCredito) {
  return creditoPermitido(R"(SELECT /*PRG #1757*/ T.CODIGO_CREDITO "Código", T.DESCRICAO "Descrição"
FROM ZORDA_FIS.TIPO_CREDITO_PIS_COFINS T JOIN ZORDA_FIS.TIPO_CREDITO_CFOP C ON C.CODIGO_TIPO_CREDITO = T.CODIGO_CREDITO
WHERE C.CODIGO_NATUREZA_OPERACAO = :CFOP AND T.CODIGO_CREDITO = :CODIGO)",
                          QStringLiteral("Tipo de Crédito não permitido para o CFOP "), descricao, cfop, tipoCredito);
}

bool ValidaBaseCreditoPisCofinsCfop(zorda::data::Field* descricao, double cfop, const QString& baseCredito) {
  return creditoPermitido(R"(SELECT /*PRG #1757*/ B.CODIGO_CREDITO "Código", B.DESCRICAO "Descrição"
FROM ZORDA_FIS.BASE_CREDITO_PIS_COFINS B JOIN ZORDA_FIS.BASE_CREDITO_CFOP C ON C.CODIGO_BASE_CREDITO = B.CODIGO_CREDITO
WHERE C.CODIGO_NATUREZA_OPERACAO = :CFOP AND B.CODIGO_CREDITO = :CODIGO)",
                          QStringLiteral("Base de Crédito não permitido para o CFOP "), descricao, cfop, baseCredito);
}

bool ValidaPisCofinsPessoaFisica(const QString& situacao, double fornecedor) {
  auto q = abre(R"(SELECT E.TIPO_ENTIDADE, S.PERMITE_PESSOA_FISICA
FROM ZORDA_MAT.FORNECEDOR F JOIN ZORDA_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE,
     ZORDA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS S
WHERE F.CODIGO_FORNECEDOR = :FORNECEDOR AND S.CODIGO_SITUACAO_PIS_COFINS = :CODIGO)",
                {{"FORNECEDOR", fornecedor}, {"CODIGO", situacao}});
  if (q->isEmpty() || q->field(0).asString() != QLatin1String("F") || numero(*q, "PERMITE_PESSOA_FISICA") != 0)
    return true;
  MessageBox(QStringLiteral("Situação Tributária ") + situacao +
                 QStringLiteral(" de Pis/Cofins não permitida para pessoa física!\rVerifique o parâmetro \"Permite Lançamento"
                                " para Pessoa Fisica\" no cadastro de Situação Tributária de Pis/Cofins."),
             QStringLiteral("..:: Atenção ::.."), MB_ICONWARNING | MB_OK);
  return false;
}

}  // namespace zorda::purchasing::inbound
