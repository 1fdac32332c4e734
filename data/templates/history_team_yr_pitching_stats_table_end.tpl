<tr class="history_total"><td class="history_l">Total</td><td>[%TotalAge]</td><td>[%TotalW]</td><td>[%TotalL]</td><td>[%TotalPCT]</td><td>[%TotalG]</td><td>[%TotalGS]</td><td>[%TotalSV]</td><td>[%TotalIP]</td><td>[%TotalH]</td><td>[%TotalER]</td><td>[%TotalHR]</td><td>[%TotalBB]</td><td>[%TotalSO]</td><td>[%TotalERA]</td><td>[%TotalVORP]</td></tr>
</table>
