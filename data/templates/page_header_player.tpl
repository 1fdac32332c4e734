<table class="page_header">
<tr><td class="header_title"><b>[%PLAYER_NAME]</b><br>[%TITLE]</td><td class="header_date">[%DATE]</td></tr>
</table>
