<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_mb_expansion_problem.tpl</span>
