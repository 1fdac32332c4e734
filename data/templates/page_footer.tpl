<table class="page_footer">
<tr><td>Pages of the world's news network, written by the program from the world's own records.</td></tr>
</table>
