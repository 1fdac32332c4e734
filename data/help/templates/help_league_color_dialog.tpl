<h2>League color dialog</h2>
<p>Choose a league's colours and logo.</p>
<p>OK keeps what you changed, Cancel leaves everything as it was.</p>
<div><a href="help_index.html">Help index</a></div>
