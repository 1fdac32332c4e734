<table class="page_footer">
<tr><td>History pages of the world's leagues, written by the program from the seasons it has kept.</td></tr>
</table>
