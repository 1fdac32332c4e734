<!DOCTYPE html>
<html lang="en">
<head>
[%HEAD_BITS]<title>[%TITLE]</title>
</head>
<body>
[%PAGE_HEADER_WIDE]
<div class="subtitle"><b>[%TITLE]</b> [%FILTER]</div>
<table class="data sortable">
<tr class="head">