</table>
<br>
