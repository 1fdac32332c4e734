</tr>
<tr>