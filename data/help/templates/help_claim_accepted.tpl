<span class="hhl">Headline</span><br>
<span class="hcl">Content... File name = help_claim_accepted.tpl</span>
