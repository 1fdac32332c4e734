<table class="page_header_wide">
<tr><td class="header_title"><b>News Network</b></td><td class="header_date"><a href="history/index.html">History</a></td></tr>
</table>
