<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_you_have_no_bench_coach.tpl</span>
