<h2>Contract</h2>
<p>Offer a player a contract: years, salary, bonuses and options. The scouting tab shows what your scouts say of him.</p>
<div><a href="help_index.html">Help index</a></div>
