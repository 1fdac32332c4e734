<h2>Contract: offer</h2>
<p>Your offer: years, salary, bonuses and options. "Offer" sends it.</p>
<p>The other tabs of the screen are listed in the help index.</p>
<div><a href="help_index.html">Help index</a></div>
