#pragma once
// Every operation of a platform service called against the stub: one value per parameter of its
// type, the parameters written in order and none nil, the reply read into the operation's wrapper.
#include "transport/contracts/ServiceContract.h"
#include "transport/contracts/testing/stubcargasserver.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace zorda::transport::contracts::testing {

inline QByteArray soapBody(const QByteArray& request) {
  const int from = request.indexOf("<soap:Body>") + 11;
  return request.mid(from, request.indexOf("</soap:Body>") - from);
}

inline void callEveryOperation(ServiceContract& service, StubPlatformServer& stub) {
  using namespace zorda::net::dc;
  for (const OperationDef& op : service.service().operations) {
    SCOPED_TRACE(op.name.toStdString());
    std::vector<std::unique_ptr<DataObject>> keep;
    QList<Argument> arguments;
    for (const ParameterDef& p : op.parameters) {
      switch (p.type.kind) {
        case Kind::Object:
          keep.push_back(std::make_unique<DataObject>(*p.type.cls));
          arguments.append(keep.back().get());
          break;
        case Kind::Array:
          if (p.type.array->itemClass) {
            keep.push_back(std::make_unique<DataObject>(*p.type.array->itemClass));
            arguments.append(Argument::sequence(QList<const DataObject*>{keep.back().get()}));
          } else {
            arguments.append(Argument::sequence(QVariantList{"s"}));
          }
          break;
        case Kind::Stream: arguments.append(QVariant(QByteArray("abc"))); break;
        case Kind::DateTime: arguments.append(QVariant(QDateTime(QDate(2026, 12, 20), QTime(8, 30), Qt::UTC))); break;
        case Kind::Decimal: arguments.append(QVariant("2.50")); break;
        case Kind::String: arguments.append(QVariant("x")); break;
        case Kind::Enum: arguments.append(QVariant(1)); break;
        default: arguments.append(QVariant(7));
      }
    }
    stub.setResult(op.name, "<a:CodigoMensagem>201</a:CodigoMensagem><a:Status>true</a:Status>");
    const auto r = service.call(op.name, arguments);
    const auto req = stub.requests().last();
    EXPECT_EQ(StubPlatformServer::operationOf(req), op.name);
    EXPECT_EQ(req.target, service.service().path);
    EXPECT_EQ(req.header("SOAPAction"),
              "\"http://tempuri.org/" + service.service().name.toUtf8() + '/' + op.name.toUtf8() + '"');
    const QByteArray b = soapBody(req.body);
    qsizetype at = 0;
    for (const ParameterDef& p : op.parameters) {
      const qsizetype open = b.indexOf("<ns1:" + p.name.toUtf8() + '>', at);
      const qsizetype empty = b.indexOf("<ns1:" + p.name.toUtf8() + "/>", at);
      const qsizetype next = open < 0 ? empty : empty < 0 ? open : std::min(open, empty);
      EXPECT_GT(next, at) << p.name.toStdString();
      at = next;
    }
    EXPECT_FALSE(b.contains("nil=")) << b.toStdString();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->type().name, op.result->name);
    EXPECT_EQ(r->value("CodigoMensagem"), QVariant(201));
    EXPECT_EQ(r->value("Status"), QVariant(true));
  }
}

}  // namespace zorda::transport::contracts::testing
